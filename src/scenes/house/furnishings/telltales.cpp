/*
 * Builds a clock with a trigger volume on the floor before it, and boards that creak underfoot.
 * Both triggers are given Morvid and the cast's noise marker. The boards go into two sets, one
 * with extra boards.
 */
#include "art/furnishings/furnishings.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/enemies/clock.h"
#include "game/enemies/senses.h"
#include "scenes/house/furnishings/furnishings.h"
#include "scenes/house/plan.h"
#include "scenes/house/player/builders.h"

namespace scenes {

namespace {

using namespace game;

/// A few swings, each smaller than the last.
Clip pendulumSwings() {
    // From rest it swings to 6 degrees at 0.28, to -5.25 at 0.83, and so on, until the last key,
    // where 8 - i is 0, leaves it at rest at 4.68. The first swing is about half as long because
    // it starts from the middle.
    std::vector<Key> keys{{0, {0, 0, 0}}};
    for (int i = 0; i < 9; ++i)
        keys.push_back({0.28f + 0.55f * float(i), {0, 0, (i % 2 ? -0.75f : 0.75f) * float(8 - i)}});
    // The name must match the child that buildClock adds.
    return Clip("Klocka").turn("Pendulum", keys);
}

void buildClock(House& house) {
    const plan::Spot& spot = plan::clock;
    const Object clock = Object::create("Clock", {}, spot);
    clock.add<Renderer>(art::furnishings::longCaseClock(), Mobility::fixed);
    clock.add<BoxCollider>(Vec3(0, spot.size.y / 2, 0), spot.size).setNavBake(NavBake::always);
    clock.addChild("Pendulum", at(art::furnishings::pendulumPivot)).add<Renderer>(art::furnishings::pendulum());
    clock.add<Animator>().addClip(pendulumSwings());
    clock.add<AudioSource>().fullVolumeWithin = 8;
    clock.add<klockaRinger>().klockljud = art::sounds::clockChime();

    auto& floor = addVolume("ClockFloor", at(spot.inFront(0.4f), spot.yaw), {1.3f, 2, 0.8f}).add<klockaTrigger>();
    floor.Morvid = house.cast.morvid;
    floor.spawnObject = house.cast.noiseMarker;
    floor.ljudHolder = clock;
}

// Spots must be more than 0.5 wide and deep, or the trigger has no size left. The creak follows
// the number of children after adding, so a second call on the same set carries on the rotation.
void addCreakingBoards(const House& house, Object set, std::span<const plan::Spot> spots) {
    const auto creaks = art::sounds::boardCreaks();
    for (const plan::Spot& spot : spots) {
        const Object boards = set.addChild("CreakingBoards", spot);
        boards.add<Renderer>(art::furnishings::warpedBoards({spot.size.x, spot.size.z}));
        // Smaller than the boards, by about the width of the player: passing close by is safe.
        boards.add<BoxCollider>(Vec3(0, 0.3f, 0), Vec3(spot.size.x - 0.5f, 0.6f, spot.size.z - 0.5f)).setTrigger();
        boards.add<AudioSource>();
        auto& ear = boards.add<MorvidHear>();
        ear.Morvid = house.cast.morvid;
        ear.spawnObject = house.cast.noiseMarker;
        ear.PlayerLjud = creaks[set.children().size() % creaks.size()];
    }
}

}  // namespace

void buildTelltales(House& house) {
    buildClock(house);
    addCreakingBoards(house, house.sound.creakingBoards, plan::creakingBoards);
    // The common boards are built again here, so that each set is complete by itself.
    addCreakingBoards(house, house.sound.creakingBoardsOnExtreme, plan::creakingBoards);
    addCreakingBoards(house, house.sound.creakingBoardsOnExtreme, plan::moreCreakingBoards);
}

}  // namespace scenes
