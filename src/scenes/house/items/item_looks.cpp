/*
 * Holds what is particular to each item: its name, mesh, grip, landing sound and, where it is not
 * the usual one, its mass. `lookOf` makes the record afresh at each call, and other builders ask
 * it for meshes too, so a picture piece looks the same in the hand and in the frame.
 */
#include "art/items/items.h"
#include "art/sounds/sounds.h"
#include "scenes/house/items/builders.h"

namespace scenes {

// An item without a case of its own drops out of the switch and gets the shell's look, so a new
// item needs a row here. Names need not be unique: the picture pieces share one, so `buildHand`
// calls each of their models `HeldPicturePiece`.
ItemLook lookOf(Item item) {
    using namespace art::item;
    using namespace art::sounds;
    constexpr auto handle = ItemLook::byItsHandle, faceUp = ItemLook::faceUp, upright = ItemLook::upright;
    // Gives an item's place in a numbered run, counted from 0, so `picturePiece3` yields 2. The
    // run must stay together and in order in `Item`.
    const auto after = [item](Item first) { return int(item) - int(first); };

    switch (item) {
        case Item::wireCutter: return {"WireCutter", wireCutter(), handle, metalFalls()};
        case Item::hammer: return {"Hammer", hammer(), handle, metalFalls()};
        case Item::screwdriver: return {"Screwdriver", screwdriver(), handle, woodKnocks().front()};
        case Item::wrench: return {"Wrench", wrench(), handle, metalFalls()};
        case Item::crank: return {"Crank", crank(), handle, metalFalls()};

        case Item::safeKey: return {"SafeKey", safeKey(), handle, keyFalls()};
        case Item::exitKey: return {"ExitKey", exitKey(), handle, keyFalls()};
        case Item::padlockKey: return {"PadlockKey", padlockKey(), handle, keyFalls()};
        case Item::weaponKey: return {"WeaponKey", weaponKey(), handle, keyFalls()};
        case Item::playhouseKey: return {"PlayhouseKey", playhouseKey(), handle, keyFalls()};
        case Item::carKey: return {"CarKey", carKey(), handle, keyFalls()};
        case Item::specialKey: return {"SpecialKey", specialKey(), handle, keyFalls()};

        case Item::vase: return {"Vase", vase(), upright, woodKnocks().back()};
        case Item::secondVase: return {"ClayVase", secondVase(), upright, woodKnocks().back()};
        // The last number is the mass. Rows that leave it out keep the 1 set in `ItemLook`.
        case Item::melon: return {"Melon", melon(), upright, softThud(), 2};
        case Item::teddy: return {"Teddy", teddy(), upright, softThud()};
        case Item::meat: return {"Meat", meat(), handle, squelch()};
        case Item::book: return {"Book", book(), faceUp, softThud()};
        case Item::codeNote: return {"CodeNote", codeNote(), faceUp, softThud()};
        case Item::message: return {"Message", message(), faceUp, softThud()};
        case Item::plank: return {"Plank", plank(), ItemLook::asAWeapon, plankFalls(), 3};
        case Item::battery: return {"Battery", battery(), handle, tinFalls()};

        case Item::picturePiece1:
        case Item::picturePiece2:
        case Item::picturePiece3:
        case Item::picturePiece4:
            return {"PicturePiece", picturePiece(after(Item::picturePiece1)), faceUp, woodKnocks().front()};
        case Item::cogwheel1:
        // Cogwheel meshes are asked for by numbers from 1, hence the added one: `cogwheel2` asks
        // for 2, while `picturePiece2` above asks for 1.
        case Item::cogwheel2: return {"Cogwheel", cogwheel(after(Item::cogwheel1) + 1), faceUp, metalFalls()};

        case Item::enginePart: return {"EnginePart", enginePart(), upright, heavyMetalFalls(), 4};
        case Item::carBattery: return {"CarBattery", carBattery(), upright, heavyMetalFalls(), 4};
        case Item::gasCan: return {"GasCan", gasCan(), upright, tinFalls(), 4};
        case Item::sparkPlug: return {"SparkPlug", sparkPlug(), handle, keyFalls()};

        // `false` asks for the slack bow, the same mesh that `buildCrossbow` uses for its `Slack`
        // part.
        case Item::crossbow: return {"Crossbow", crossbow(false), ItemLook::asAWeapon, plankFalls(), 2};
        case Item::shotgun: return {"Shotgun", shotgun(), ItemLook::asAWeapon, heavyMetalFalls(), 3};
        case Item::shotgunPart1:
        case Item::shotgunPart2:
        case Item::shotgunPart3: return {"ShotgunPart", shotgunPart(after(Item::shotgunPart1)), handle, metalFalls()};
        case Item::dart: return {"Dart", dart(), handle, keyFalls()};
        // Leaves the switch instead of returning, so that the return below serves the shell and
        // gives every path a value.
        case Item::shell: break;
    }
    return {"Shell", shell(), handle, keyFalls()};
}

}  // namespace scenes
