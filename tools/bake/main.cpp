/*
 * Loads the game's scenes one after another, gathers their assets and baked scenery in one
 * PackWriter, and writes the pack at the end. Each scene's scenery joins the pack as a blob under
 * a name made from the scene's. Nothing is written to the output before the last scene is done, so
 * a scene that throws leaves an earlier pack in place.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/files.h"
#include "bake/light/scenery_baker.h"
#include "bake/pack_writer.h"
#include "navigation_baker/navigation_baker.h"
#include "scenes/scenes.h"

namespace {

using namespace engine;
using namespace tools;

/// Loading a scene declares every asset that it and its templates use.
void bakeScene(std::string_view name, const LightQuality& quality, PackWriter& pack) {
    world().load(name);
    // This has to follow the load, which declares the assets. Those that an earlier scene brought
    // into the pack are skipped.
    pack.addDeclaredAssets();
    const Scenery scenery = bakeScenery(quality, defaultBakeCache());
    pack.addBlob(sceneryName(name), encodeScenery(scenery));
    fmt::print("{}: {} fixed triangles, {} vertices, lightmap {}x{}\n", name, scenery.indices.size() / 3,
               scenery.vertices.size(), scenery.lightmap.width, scenery.lightmap.height);
}

void printTally(const PackWriter& pack) {
    const std::pair<AssetKind, const char*> kinds[] = {{AssetKind::picture, "pictures"},
                                                       {AssetKind::mesh, "meshes"},
                                                       {AssetKind::sound, "sounds"},
                                                       {AssetKind::blob, "blobs"}};
    for (const auto& [kind, label] : kinds)
        fmt::print("{} {} ({} kB)  ", pack.tally(kind).first, label, pack.tally(kind).second / 1000);
    fmt::print("\n");
}

}  // namespace

// The try covers the whole body of main, so an exception from a scene, a bake or the writing ends
// in one line on stderr and exit code 1.
int main(int argc, char** argv) try {
    std::string output;
    bool draft = false;
    CLI::App options("Turns the game's art and scenes into its asset pack.");
    options.add_option("pack", output, "The file to write")->required();
    options.add_flag("--draft", draft, "Coarse, grainy light, in a tenth of the time");
    // Returns from main at once after a request for help or a mistake in the arguments.
    CLI11_PARSE(options, argc, argv);

    installNavigationBaker();
    World world;
    scenes::addScenes(world);
    PackWriter pack;
    for (std::string_view name : scenes::names) bakeScene(name, draft ? draftLight : fullLight, pack);
    replaceFile(output, pack.finish());
    printTally(pack);
    return 0;
} catch (const std::exception& fault) {
    fmt::print(stderr, "bake: {}\n", fault.what());
    return 1;
}
