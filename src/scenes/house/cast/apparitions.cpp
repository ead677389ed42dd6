#include "art/figures/morvid_figure.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/enemies/scares.h"
#include "scenes/house/cast/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

using namespace game;

/// Her face without her, `distance` before the player's eyes and drawn over all else. It starts off.
Object addFace(Object haunting, float distance) {
    const Object face = haunting.addChild("Face", at({0, -0.05f, distance}, 180)).switchOff();
    for (const Mesh& part : {art::morvidHead(), art::morvidHair(), art::morvidTeeth(), art::morvidEyes()})
        face.addChild("FacePart").setLayer(handLayer).add<Renderer>(part);
    return face;
}

/// Something that follows the player's view, and starts once, when the player first enters `room`.
Object addHaunting(const House& house, const plan::Room& room) {
    const Object haunting = house.player.camera.addChild("Haunting").switchOff();
    addOneShot(haunting, {{room.inside().min + Vec3(1, 0, 1), room.inside().max - Vec3(1, 0, 1)}});
    return haunting;
}

}  // namespace

void buildApparitions(House& house) {
    const Object glimpse = addHaunting(house, plan::reliquary);
    auto& flash = glimpse.add<MomHead>();
    flash.faceReady = true;
    flash.momFaceScare = addFace(glimpse, 1.1f);
    // The sound outlasts the face, and must not come again each time that the player comes out of hiding.
    flash.momFaceScare.add<Animator>()
        .bind("sting", [glimpse, sting = art::sounds::scareSting()] { playSoundAt(sting, glimpse.position()); })
        .addAutoClip(Clip("Sting").event(0, "sting").lasting(0.1f));

    const Object visitation = addHaunting(house, plan::tileChamber);
    const Object head = addFace(visitation, 9);
    visitation.add<startMomHead>().head = head;
    head.add<selfDestructMomFly>().head = visitation;
    head.add<Animator>().addAutoClip(Clip("Fly")
                                         .move("", {{0, {1.5f, 0.5f, 0}}, {0.6f, {-0.3f, 0.1f, 5}}, {1, {0, 0, 8.3f}}})
                                         .turn("", {{0, {0, 0, -50}}, {1, {0, 0, 20}}}));
    addVoice(head, art::sounds::ghostWails(), false, 30);
}

}  // namespace scenes
