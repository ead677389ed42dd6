/*
 * Builds the guillotine that splits a melon to give up a prize. The bench and posts are solid, the
 * blade and lever move in one clip on a shared parent, and a block on the bench carries the
 * trigger with the split melon. `pickUp` receives the cutting place, the placed melon and the
 * block, and the caller gets back the place where the prize is laid.
 */
#include "game/enemies/guillotine.h"

#include "art/items/items.h"
#include "art/puzzles/locks.h"
#include "art/puzzles/puzzles.h"
#include "art/sounds/sounds.h"
#include "scenes/house/items/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

using namespace props;

constexpr float bench = art::puzzle::guillotineBench, bladeUp = 3.6f;

/// The blade is back up by the time the lever is offered again.
Clip drop() {
    // Moves are counted from where a part was built. The blade hangs at 3.6, so a move of `bench -
    // bladeUp` brings it down to the height of the bench.
    const Vec3 rest(0), fallen{0, bench - bladeUp, 0}, pulled{70, 0, 0};
    // The lever goes first, for 0.2 seconds. The blade then covers a quarter of its way by 0.35
    // and the rest by 0.5, so it speeds up although the easing is linear.
    return Clip("giljotinOn")
        .move("Blade", {{0, rest}, {0.2f, rest}, {0.35f, fallen * 0.25f}, {0.5f, fallen}, {1, fallen}, {2, rest}},
              Easing::linear)
        .turn("GuillotineLever", {{0, rest}, {0.2f, pulled}, {1, pulled}, {2, rest}});
}

}  // namespace

Object buildGuillotine(const House& house, game::pickUp& hand) {
    const Object frame = fixture("GuillotineFrame", plan::guillotine, art::puzzle::guillotine());
    addSolid(frame, {-1, 0, -1.7f}, {1, bench, 1.35f});
    // The inner faces of the posts are at 0.72 on either side, which leaves 1.44 for the blade's
    // zone of 1.4.
    for (const float x : {-0.85f, 0.85f}) addSolid(frame, {x - 0.13f, bench, -0.16f}, {x + 0.13f, 5, 0.16f});

    // The clip looks for children called `Blade` and `GuillotineLever`, so both must hang under
    // this object with those names.
    const Object works = animate(house.items.guillotine.placeIn(frame), {drop()});
    const Object blade = part(works, "Blade", at({0, bladeUp, 0}), art::puzzle::guillotineBlade());
    addZone(blade.setTag("giljotinklinga"), {0, 0.5f, 0}, {1.4f, 1, 0.1f});
    const Object lever =
        part(works, "GuillotineLever", at({-1.2f, bench, 0.7f}, Vec3(-12, 0, 0)), art::lock::leverArm(1));
    makeTarget(lever, "giljotinspak", {0, 0.65f, 0}, {0.5f, 1, 0.5f});

    hand.giljoCutArea =
        makeTarget(frame.addChild("CuttingPlace"), "giljocutarea", {0, bench + 0.4f, 0.2f}, {1.4f, 0.8f, 1.4f});
    hand.melonInPlace = part(frame, "PlacedMelon", at({0, bench, 0}, 90), art::item::melon()).switchOff();

    const Object block = addZone(frame.addChild("GuillotineBlock", at({0, bench, 0})), {0, 0.25f, 0}, {1, 0.5f, 0.6f});
    block.add<AudioSource>();
    auto& chop = block.add<game::giljotinTrigger>();
    chop.melon = hand.melonInPlace;
    chop.deladMelon = block.addChild("SplitMelon").switchOff();
    for (const float side : {-1.0f, 1.0f})
        part(chop.deladMelon, "MelonHalf", at({0.42f * side, 0, 0.36f}, 90 - 35 * side), art::item::melonHalf());
    // Starts off, so a prize laid here stays hidden until this place is switched on.
    chop.keyShow = block.addChild("InMelon", at({0, 0.01f, 0.85f})).switchOff();
    chop.spak = lever;
    chop.Morvid = house.cast.morvid;
    chop.spawnObject = house.cast.noiseMarker;
    chop.ObjectLjud = art::sounds::chop();
    hand.giljotin = block;
    return chop.keyShow;
}

}  // namespace scenes
