/*
 * Reads whole files into memory, and writes them by way of a draft that is renamed over the
 * target.
 */
#include "bake/files.h"

#include <unistd.h>

#include <fstream>

namespace tools {

engine::BlobData readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    engine::BlobData bytes(std::size_t(in.tellg()));
    in.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return in ? bytes : engine::BlobData();
}

void replaceFile(const std::filesystem::path& file, engine::Bytes bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Lying beside the target keeps the rename within one file system, and the process id keeps
    // processes' drafts apart.
    const std::filesystem::path draft = file.string() + '.' + std::to_string(getpid());
    std::ofstream out(draft, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing writes out what is still buffered, so a full disk may show only now.
    out.close();
    if (!out) {
        std::filesystem::remove(draft);
        throw std::runtime_error("Cannot write " + file.string());
    }
    std::filesystem::rename(draft, file);
}

}  // namespace tools
