/*
 * Builds the two spots where carried pieces are put together: a frame on a wall for the picture
 * pieces, and a table for the shotgun parts. Each spot gets its own zone, and the behaviour in
 * that zone is handed two matching arrays: the pieces as they lie in place, built here and
 * switched off, and the pieces as they are held. The held models are read out of `pickUp`, so
 * `buildHand` must have filled `hand` before either function runs.
 */
#include "game/interaction/deliveries.h"

#include "art/items/items.h"
#include "art/puzzles/puzzles.h"
#include "art/sounds/sounds.h"
#include "scenes/house/items/builders.h"
#include "scenes/house/plan.h"

namespace scenes {

using namespace game;
using namespace props;

void buildPictureFrame(const House& house, const pickUp& hand) {
    const Object frame = house.items.pictureFrame.placeIn({}, plan::pictureFrame.onWall());
    frame.add<Renderer>(art::puzzle::pictureFrame());
    makeTarget(frame, "tavelbitar", {0, 0, 0.06f}, {1.7f, 1.4f, 0.12f});

    auto& delivery =
        addZone(frame.addChild("FrameVolume"), {0, -1.4f, 1.1f}, {2.2f, 2.4f, 1.6f}).add<tavelbitTrigger>();
    delivery.checkTavelbitar = hand.object();
    delivery.checkTavla = house.gameController;
    delivery.dropObjectButton = hand.dropObjectButton;
    delivery.mittenRing = hand.mittenRing;
    delivery.soundHolder = house.sound.effects;
    for (std::size_t i = 0; i < delivery.tbRam.size(); ++i) {
        const Item piece = nthOf(Item::picturePiece1, i);
        // Index 0 gives (0.5, 0.5), 1 gives (-0.5, 0.5), 2 gives (0.5, -0.5) and 3 gives (-0.5,
        // -0.5), each times the piece size: the upper row first, and +x before -x.
        const Vec2 quarter = Vec2(i % 2 ? -0.5f : 0.5f, i / 2 ? -0.5f : 0.5f) * art::item::picturePieceSize;
        delivery.tbRam[i] = part(frame, "FramedPiece", facingOut({quarter, 0.03f}), lookOf(piece).mesh).switchOff();
        // `kindOf` names a member of `pickUp`, so slot i pairs the framed piece with the held
        // model of the same item.
        delivery.tbHand[i] = hand.*kindOf(piece).model;
    }
}

void buildShotgunTable(const House& house, const pickUp& hand) {
    const Vec3 size = plan::shotgunTable.size;
    const Object table = fixture("ShotgunTable", plan::shotgunTable, art::puzzle::shotgunTable());
    addSolid(table, {-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2});

    const Object volume = addZone(table.addChild("ShotgunTableVolume"), {0, 1.5f, 0.6f}, {size.x, 2.4f, 2.4f});
    volume.add<AudioSource>();
    auto& delivery = volume.add<DeliverShotgunParts>();
    delivery.Player = hand.object();
    delivery.dropObjectButton = hand.dropObjectButton;
    delivery.placeObjectSound = art::sounds::fitPart();
    const float across[] = {-0.7f, 0.2f, 0.9f};
    for (std::size_t i = 0; i < std::size(across); ++i) {
        const Item gunPart = nthOf(Item::shotgunPart1, i);
        delivery.shotgunPartTable[i] =
            part(table, "LaidPart", at({across[i], size.y, 0.2f}, 180), lookOf(gunPart).mesh).switchOff();
        delivery.shotgunPartHand[i] = hand.*kindOf(gunPart).model;
    }

    // Lies ready on the table from the start, but switched off like the laid parts around it.
    delivery.Shotgun = layItem(house, Item::shotgun, table, at({0, size.y, -0.15f}, 180)).switchOff();
    delivery.moreAmmo = table.addChild("MoreAmmo").switchOff();
    // The angle follows from the place, so the shells lie turned by -18, 0 and 18 degrees. They
    // are laid in `MoreAmmo`, which is off, so switching on that one object brings them out
    // together.
    for (const float x : {-0.9f, 0.0f, 0.9f})
        layItem(house, Item::shell, delivery.moreAmmo, at({x, size.y, 0.45f}, x * 20));
}

}  // namespace scenes
