// The real house, drawn off screen from the pack.
#include <benchmark/benchmark.h>

#include "bake/light/scenery_baker.h"
#include "engine/assets/pack.h"
#include "engine/physics/collider.h"
#include "engine/render/offscreen.h"
#include "engine/render/rooms.h"
#include "engine/render/stage.h"
#include "engine/render/yardstick.h"
#include "engine/ui/frame_painter.h"
#include "look/viewfinder.h"
#include "scenes/house/house.h"
#include "scenes/house/plan.h"
#include "scenes/scenes.h"

namespace {

using namespace engine;

struct Game {
    Game() { scenes::addScenes(world); }

    void frame() {
        world.frame(1.0f / 60);
        painter.draw();
        screen.finish();
    }

    AssetPack pack{std::filesystem::read_symlink("/proc/self/exe").replace_filename("morvid.pack")};
    Offscreen screen{1280, 720};
    FramePainter painter;
    World world;
};

/// From the press on "Continue" to the end of the frame in which the house's components take their first steps.
void enterTheHouse(benchmark::State& state) {
    Game game;
    game.world.load("Menu");
    game.frame();
    for (auto _ : state) {
        loadScene("Scene");
        game.frame();
        game.frame();
    }
}
BENCHMARK(enterTheHouse)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

Bounds shifted(const Bounds& box, Vec3 offset) { return {box.min + offset, box.max + offset}; }

/// Another house's worth of rooms, openings, lights, meshes and solid boxes.
void copyHouse(const std::vector<Object>& roots, const Stage::Setting& setting, Vec3 offset) {
    for (const RoomMap::Room& room : setting.rooms.rooms())
        for (const Bounds& box : room.boxes) addRoom(room.name, {shifted(box, offset)});
    for (const RoomMap::Opening& opening : setting.rooms.openings()) addOpening(shifted(opening.hole, offset));
    for (Light light : setting.lights) {
        light.position += offset;
        if (light.kind != Light::Kind::moon) addLight(light);
    }
    const auto copy = [&](Object original) {
        const auto* renderer = original.get<Renderer>();
        const auto* box = original.get<BoxCollider>();
        if (!original.isActive() || (renderer && renderer->material.shader == Shading::sky)) return;
        const Object twin = Object::create("Copy", {}, Pose{offset} * original.pose());
        if (renderer) twin.add<Renderer>(renderer->mesh, renderer->mobility).material = renderer->material;
        if (box && !box->isTrigger()) twin.add<BoxCollider>(box->center(), box->size());
    };
    for (Object root : roots) root.forEachInTree(copy);
}

/// Whole frames, looking across four rooms by turns, with so many houses in the scene.
void frameAmongHouses(benchmark::State& state) {
    Game game;
    game.world.addScene("Houses", [&] {
        scenes::buildHouse();
        const std::vector<Object> roots = game.world.roots();
        const Stage::Setting setting = stage().setting;
        for (int i = 1; i < state.range(); ++i) copyHouse(roots, setting, {0, 0, -150 * i});
    });
    game.world.load("Houses");
    stage().useScenery(tools::bakeScenery(tools::draftLight, tools::defaultBakeCache()));
    for (int i = 0; i < 250; ++i) game.world.frame(0.1f);  // until the player is up

    tools::Viewfinder viewfinder;
    game.frame();
    namespace plan = scenes::plan;
    const std::array rooms{plan::hall, plan::kitchen, plan::bedroom, plan::garage};
    const Yardstick yardstick;
    std::clock_t frames = 0, floors = 0;
    std::size_t turn = 0;
    for (auto _ : state) {
        viewfinder.survey(rooms[turn % 4].inside(), int(turn / 4 % 4));
        ++turn;
        const std::clock_t start = std::clock();
        game.frame();
        const std::clock_t between = std::clock();
        yardstick.draw();
        game.screen.finish();
        frames += between - start;
        floors += std::clock() - between;
    }
    // Measured against one textured quad, the figure does not drift with the machine's load.
    state.counters["floors"] = double(frames) / double(floors);
}
BENCHMARK(frameAmongHouses)->Arg(1)->Arg(4)->Iterations(320)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
