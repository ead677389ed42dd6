/*
 * Builds the beds and coffins that the player can hide in, and connects them to their HUD buttons.
 * A shared step places the furniture, its exit point and a trigger volume in front; the bed and
 * coffin builders then add the view from inside and hand the button its references. The inside
 * views are built switched off, with the camera nested below them, and the button keeps the view
 * so that it can reach it.
 */
#include "art/paints.h"
#include "art/player/beds.h"
#include "art/player/hideaways.h"
#include "art/screen/icons.h"
#include "art/sounds/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/frontend/sound_banks.h"
#include "game/player/hiding_places.h"
#include "game/player/hiding_volumes.h"
#include "scenes/house/plan.h"
#include "scenes/house/player/builders.h"

namespace scenes {
namespace {

using namespace game;

/// Stands the furniture on its spot, and lays out the points and the volume in front of it.
Object furnish(std::string_view name, const plan::Spot& spot, Mesh mesh, const HidingPlace& place, Object button) {
    const Object furniture = Object::create(name, {}, spot);
    furniture.add<Renderer>(mesh, Mobility::fixed);
    // The box rests on the floor, since its centre lies at half its height (0.68 of 1.36), and it
    // stays 0.05 inside the spot on each side.
    furniture.add<BoxCollider>(Vec3(0, 0.68f, 0), Vec3(spot.size.x - 0.1f, 1.36f, spot.size.z - 0.1f));

    place.exit.moveTo(at(spot.inFront(1.3f) + toPlayerCenter, spot.yaw));
    // She stops well short of her goal, so it lies a little under the furniture.
    place.beside.moveTo(at(spot.inFront(-0.5f), spot.yaw));
    // Centred 0.8 out with a depth of 1.6, the volume runs from the furniture's front edge to 1.6
    // away, so the exit point at 1.3 lies inside it.
    addVolume("HideVolume", at(spot.inFront(0.8f), spot.yaw), {spot.size.x - 0.8f, 2.5f, 1.6f})
        .add<bedTrigger>()
        .button = button;
    return furniture;
}

// One index picks both the hiding place and the HUD button, so the two arrays must keep the same
// order. Button and Eyes are separate types for each bed.
template <class Button, class Eyes>
void buildBed(const House& house, std::size_t index, const plan::Spot& spot, Mesh mesh) {
    const HidingPlace& place = house.player.beds[index];
    const Object buttonObject = house.hud.bedButtons[index];
    const Object bed = furnish("Bed", spot, mesh, place, buttonObject);

    // The camera starts a quarter turn to the left within its view, which leaves it facing the room.
    place.view.placeIn(bed, at({0, 0.42f, 0.25f}, 90)).switchOff();
    const Object eye = place.camera.placeIn(place.view, at({0, 0, 0}, -90)).addChild("Eye");
    eye.add<Camera>();
    // The camera's holder turns sideways and the eye below it tilts, so the holder is passed both
    // as the camera and as the body.
    addLookControl(house, place.camera, place.camera, eye);
    place.camera.add<Eyes>().morvid = house.cast.morvidFace;

    place.sound.placeIn(bed).add<soundEffectsBeds>().PCaught = art::sounds::caughtSting();

    auto& button = buttonObject.add<Button>();
    wireHideButton(house, button, place.camera, place.exit);
    button.underBed = place.view;
}

/// `openAngle` is the lid's local angle when Morvid throws it open; the hinge is turned to suit.
void buildCoffin(const House& house, InCoffinButton& button, const HidingPlace& place, const plan::Spot& spot,
                 const art::Paint& wood, const art::Paint& lining, float openAngle) {
    // Hinge and lid angles add up about the same axis. For the house coffin the hinge gets 153.846
    // - 96 = 57.846, so the lid at -153.846 stands at -96 overall, and lockRotXNer of -66.846
    // brings it to -9, just short of shut at 0.
    constexpr float swing = 96, ajar = 9;
    const Object coffin = furnish("Coffin", spot, art::coffin(wood, lining), place, button.object());
    const Object hinge = coffin.addChild("Hinge", at(art::coffinHinge, Vec3(-openAngle - swing, 0, 0)));
    place.lid.placeIn(hinge, at({0, 0, 0}, Vec3(openAngle, 0, 0))).add<Renderer>(art::coffinLid(wood, lining));

    // The player peers out through the gap under the lid.
    place.view.placeIn(coffin, at({-0.9f, art::coffinRim + 0.06f, 0.2f}, 180)).switchOff();
    place.camera.placeIn(place.view).add<coffinEyes>();
    // The rim and the lid are very close to the eye, and a larger near distance would cut them out
    // of the picture.
    place.camera.addChild("Eye", at({0, 0, 0}, Vec3(-5, 8, 0))).add<Camera>().nearPlane = 0.04f;

    wireHideButton(house, button, place.camera, place.exit);
    button.inCoffin = place.view;
    button.coffinLock = place.lid;
    button.lockRotXUpp = openAngle;
    button.lockRotXNer = openAngle + swing - ajar;
}

}  // namespace

// The caller still has to set the view, underBed or inCoffin, on its own button type. underBedCam
// receives the camera for coffins as well.
void wireHideButton(const House& house, HideButton& button, Object camera, Object exit) {
    const Hud& hud = house.hud;
    button.player = house.player.body;
    button.playerPosition = exit;
    button.underBedCam = camera;
    button.morvid = house.cast.morvid;
    button.soundHolder = house.sound.effects;
    button.joystick = hud.joystickParent;
    button.crouchButton = hud.crouchParent;
    button.dropButtonHolder = hud.dropButtonHolder;
    button.shootButtonHolder = hud.crossbowButtonHolder;
    button.shootGunButtonHolder = hud.shotgunButtonHolder;
    button.pickupButton = hud.useButton;
    button.openDoorButton = hud.openButton;
    button.mittenRing = hud.crosshairRing;
    button.hideTexture = art::icon(art::Icon::hide);
    button.UnhideTexture = art::icon(art::Icon::unhide);
    button.button = button.object();
}

void buildBedsAndCoffins(House& house) {
    using art::Bedstead;
    namespace paints = art::paints;
    buildBed<bedButton, bedEyes>(house, 0, plan::bed1, art::bed(Bedstead::iron, rgb(0x6b7c96)));
    buildBed<bedButton2, bedEyes2>(house, 1, plan::bed2, art::bed(Bedstead::wood, rgb(0x7a3f3a)));
    buildBed<bedButton3, bedEyes3>(house, 2, plan::bed3, art::bed(Bedstead::brass, rgb(0x5f6e4c)));
    buildCoffin(house, house.hud.coffinButton.add<coffinButton>(), house.player.houseCoffin, plan::houseCoffin,
                paints::mahogany(), paints::quilted(rgb(0xc9b9b0)), -153.846f);
    buildCoffin(house, house.hud.backyardCoffinButton.add<coffinButtonBackyard>(), house.player.yardCoffin,
                plan::yardCoffin, paints::pine(), paints::quilted(rgb(0xb0a484)), 165.669f);
}

}  // namespace scenes
