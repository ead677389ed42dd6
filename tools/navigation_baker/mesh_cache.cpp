/*
 * Spares a second bake of geometry that was baked before. The geometry's raw bytes are hashed into
 * a file name, that file is read, and if this gives a mesh without polygons, the bake is run and
 * its result written under the same name. Geometry with nowhere to stand is therefore baked again
 * on each call.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "navigation_baker/navigation_baker.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using namespace engine;

template <class T>
std::size_t digestOf(const T* values, std::size_t count) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(values), count * sizeof(T)});
}

fs::path fileFor(const NavGeometry& geometry) {
    return fs::path(NAVIGATION_CACHE) / fmt::format("{:x}-{:x}-{:x}", digestOf(&geometry.walker, 1),
                                                    digestOf(geometry.triangles.data(), geometry.triangles.size()),
                                                    digestOf(geometry.footprints.data(), geometry.footprints.size()));
}

NavMesh read(const fs::path& file) {
    std::error_code missing;
    auto size = fs::file_size(file, missing);
    // On an error file_size returns a huge number, so the buffer is left empty and the read asks
    // for nothing.
    BlobData bytes(missing ? 0 : size);
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    return NavMesh::fromBytes(bytes);
}

/// Several programs may bake at once, so the file appears whole or not at all. A failure only costs the next bake.
void write(const fs::path& file, const BlobData& bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // The process id keeps two programs' drafts apart, and the draft lies beside the file, so the
    // rename stays within one directory.
    fs::path draft = fmt::format("{}.{}", file.string(), getpid());
    std::ofstream(draft, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    fs::rename(draft, file, ignored);
}

}  // namespace

NavMesh bakeNavMeshCached(const NavGeometry& geometry) {
    fs::path file = fileFor(geometry);
    NavMesh mesh = read(file);
    if (mesh.polygons.empty()) {
        mesh = bakeNavMesh(geometry);
        write(file, mesh.toBytes());
    }
    return mesh;
}

}  // namespace tools
