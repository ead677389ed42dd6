// The study's bookshelf and the sewing room's hidden door.
#include "art/mechanisms/fittings.h"
#include "art/sounds/sounds.h"
#include "engine/render/rooms.h"
#include "game/house/door_volumes.h"
#include "scenes/house/mechanisms/builders.h"
#include "scenes/house/rooms/rooms.h"

namespace scenes::mechanisms {

namespace {

// The origin lies on the picture's top edge, so the picture swings from there and its collider is
// centred half a height below.
Object pictureLever() {
    const plan::Spot& spot = plan::pictureLever;
    const Vec2 size{spot.size};
    // It hangs askew, which is the clue; a touch puts it straight.
    const Pose nail = spot.onWall() * at({0, size.y / 2, 0}, Vec3(0, 0, 11));
    Object lever = part({}, "PictureLever", nail, art::leverPortrait(size)).setTag("tavelspak");
    lever.add<BoxCollider>(Vec3(0, -size.y / 2, 0.1f), Vec3(size, 0.16f));
    // Turns are relative to the pose it hangs in, which is tilted by 11 degrees. The key of -16
    // thus swings it 5 degrees past upright, and -11 settles it at 0.
    lever.add<Animator>().addClip(Clip("Tavelspak").turn("", {{0, Vec3(0)}, {0.4f, {0, 0, -16}}, {0.7f, {0, 0, -11}}}));
    return lever;
}

}  // namespace

void buildBookshelf(House& house, game::openDoors& dispatcher) {
    const plan::Spot& spot = plan::bookshelf;
    const Vec3 middle{0, spot.size.y / 2, 0}, aside{-plan::bookshelfTravel, 0, 0};
    Object shelf = house.mechanisms.bookshelf.placeIn({}, spot);
    shelf.add<Renderer>(art::bookshelf(spot.size));
    shelf.add<BoxCollider>(middle, spot.size);
    shelf.add<AudioSource>();
    shelf.add<Animator>();

    Object lever = pictureLever();
    Object whileShut = keepOut(spot, middle, spot.size);
    Object whileOpen = keepOut(spot, middle + aside, spot.size).switchOff();
    // Keeps one of the two obstacles on at a time: the first covers the shelf's shut place, the
    // second the place it slides to. The handles are captured by copy, because the clips call this
    // after the function has returned.
    const auto setOpen = [=](bool open) {
        whileShut.setOn(!open);
        whileOpen.setOn(open);
        // Whatever was left in the oratory must not be lost for good.
        if (!open) lever.setTag("tavelspak");
    };
    const Clip opening = slide("BookShelfMove", aside, 2.2f);
    addClipThen(shelf, opening, 2, [=] { setOpen(true); });
    // Derived from the opening clip, so the shelf goes back along the same path, and a change to
    // the travel is made once.
    addClipThen(shelf, opening.reversed("BookShelfClose"), 2, [=] { setOpen(false); });
    dispatcher.tavelspak = lever;
    dispatcher.bokhylla = shelf;
}

void buildSecretDoor(House& house, game::openDoors& dispatcher) {
    const plan::Doorway& doorway = plan::secretDoor;
    const art::LeafShape shape = leafFor(doorway);
    // The door opens in two stages. The first clip stops at 14 degrees, and "SecretDoorOpen"
    // starts from that same angle, so playing it on a shut leaf would make the leaf jump.
    const Vec3 ajar{0, doorway.hingeSide * 14, 0}, wide{0, doorway.openYaw(), 0};
    Object leaf = house.mechanisms.secretDoor.placeIn({}, hingeOf(doorway, -0.17f));
    dressLeaf(leaf, shape, art::hiddenDoor(shape, rooms::sewingRoomPaper(), art::paints::walnut(), 0.38f));
    addDoorLeaf(leaf);
    Ref<Animator>(leaf)->addClip(swing("SecretDoorOpenLittle", ajar, 0.5f));

    const Vec3 middle{0, doorway.size.y / 2, 0};
    Object whileShut = keepOut(doorway, middle, doorway.size);
    keepOutOfOpenLeaf(doorway, NavObstacle::carving);
    addClipThen(leaf, Clip("SecretDoorOpen").turn("", {{0, ajar}, {1.3f, wide}}), 1, [=] { whileShut.switchOff(); });

    // Off at first. The dispatcher and the volume's own component both hold it, so either can
    // reach it later.
    Object threshold = volume({}, "SecretDoorTrigger", doorway.center(), Vec3(1.8f, 4, 1.8f)).switchOff();
    auto& opener = threshold.add<game::openSecretDoorTrigger>();
    opener.door = leaf;
    opener.doorljud = soundWhileOn(leaf.addChild("SecretDoorSound", at(shape.center())), art::sounds::heavyDoorOpens());
    opener.doorTrigger = threshold;
    dispatcher.secretDoor = leaf;
    dispatcher.secretDoorTrigger = threshold;

    Object button = fixture("SecretDoorButton", plan::secretDoorButton.onWall(), art::bellPush(),
                            {{{-0.3f, -0.3f, 0}, {0.3f, 0.3f, 0.15f}}});
    button.setTag("secretdoorbutton");
}

}  // namespace scenes::mechanisms
