/*
 * Lights the loaded stage and keeps the result on disk, so that an unchanged scene need not be
 * baked twice. The stage's meshes are gathered into one soup, and a digest of that soup, the
 * quality, the lights and the rooms names a cache file. If the file decodes, it is the answer;
 * otherwise patches are found, samples placed on them, light solved, and the scenery assembled,
 * stored and returned.
 */
#include "bake/light/scenery_baker.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/files.h"
#include "bake/light/assembly.h"
#include "bake/light/probes.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t keptBakes = 24;

// The order matters: placeSamples also finds which of `patches` are hidden, and the solver and the
// assembly then work from both lists. The probes come last, because the rooms that hold them exist
// only once the scenery is assembled.
Scenery bake(const Stage& stage, const Soup& soup, const LightQuality& quality) {
    const RoomMap& map = stage.setting.rooms;
    const Tracer tracer(soup);
    std::vector<Patch> patches = findPatches(soup, map, quality.texelsPerUnit);
    std::vector<Sample> samples = placeSamples(patches, soup, tracer, map);
    const LightSolver solver(stage, soup, tracer, patches, samples, quality);
    Scenery scenery = assembleScenery(soup, patches, samples, map);
    for (std::size_t id = 0; id < scenery.rooms.size(); ++id)
        scenery.rooms[id].light = bakeProbes(RoomId(id), map, soup, tracer, solver, quality);
    scenery.fingerprint = stage.fingerprint();
    return scenery;
}

/// A digest of all that a bake depends on, this code included.
std::uint64_t keyOf(const Stage& stage, const Soup& soup, const LightQuality& quality) {
    ByteWriter out;
    const auto write = [&](const auto&... values) { (out.value(values), ...); };
    out.text(LIGHT_BAKER_DIGEST);
    write(quality, stage.fingerprint());
    for (const Vertex& v : soup.vertices) write(v.position, v.normal, v.uv, v.tint, v.surface, v.glow);
    // A triangle's normal and area are left out, as they follow from its corners' positions.
    for (const Soup::Triangle& t : soup.triangles) write(t.corners, t.renderer, t.blocksLight);
    for (Texture surface : soup.surfaces) out.text(surface.name());
    out.array(soup.surfaceColors);
    for (const Light& l : stage.setting.lights)
        write(l.kind, l.position, l.direction, l.color, l.intensity, l.range, l.softness, l.coneDegrees);
    const RoomMap& map = stage.setting.rooms;
    for (std::size_t id = 0; id < map.rooms().size(); ++id) {
        out.array(map.rooms()[id].boxes);
        write(stage.ambientLightIn(RoomId(id)));
    }
    for (const RoomMap::Opening& opening : map.openings()) write(opening.hole);
    return digestOf(out.bytes());
}

void forgetOldBakes(const fs::path& folder) {
    std::error_code ignored;  // another program may be doing the same
    std::vector<std::pair<fs::file_time_type, fs::path>> bakes;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".scenery") bakes.emplace_back(entry.last_write_time(ignored), entry.path());
    // Sorting through reverse iterators puts the newest first, so the loop removes the oldest: of
    // 30 bakes, six go.
    std::sort(bakes.rbegin(), bakes.rend());
    for (std::size_t i = keptBakes; i < bakes.size(); ++i) fs::remove(bakes[i].second, ignored);
}

}  // namespace

Scenery bakeScenery(const LightQuality& quality, const fs::path& cacheFolder) {
    const Soup soup(stage());
    if (cacheFolder.empty()) return bake(stage(), soup, quality);

    const fs::path file = cacheFolder / fmt::format("{:016x}.scenery", keyOf(stage(), soup, quality));
    // MalformedData from reading or decoding counts as a miss and leads to a new bake. Other
    // exceptions go on to the caller.
    try {
        Scenery cached = decodeScenery(readFile(file));
        std::error_code ignored;
        // A bake that is used becomes the newest, so that forgetOldBakes goes by last use and not
        // by age.
        fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
        return cached;
    } catch (const MalformedData&) {
        Scenery scenery = bake(stage(), soup, quality);
        replaceFile(file, encodeScenery(scenery));
        forgetOldBakes(cacheFolder);
        return scenery;
    }
}

fs::path defaultBakeCache() {
    // A variable that is set but empty gives an empty path, which bakeScenery takes as no cache.
    const char* chosen = std::getenv("MORVID_BAKE_CACHE");
    return chosen ? chosen : fs::read_symlink("/proc/self/exe").parent_path() / "bake-cache";
}

}  // namespace tools
