#include "game/flow/ragdolls.h"

#include "art/figures/morvid_figure.h"
#include "art/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/shared_material.h"
#include "game/enemies/collisions.h"
#include "scenes/house/cast/builders.h"

namespace scenes {
namespace {

using namespace game;

/// Frees a part of the figure from its parent and makes it a body: a capsule from its origin to `tip`.
void loosen(Object root, Object part, float mass, Vec3 tip, float radius) {
    part.setParent(root);
    part.setLayer(layerSheSeesThrough);
    part.add<RigidBody>(mass).setDamping(0.1f, 0.7f);
    part.add<CapsuleCollider>(tip / 2.0f, radius, std::max(glm::length(tip), 2 * radius), glm::normalize(tip));
    letPlayerThrough(part, findNamed("Player"));
}

void addJoints(Object root, const art::MorvidFigure& figure) {
    const art::Build& build = art::morvidBuild;
    loosen(root, figure.hips, 12, {0, -0.1f, 0}, 0.28f);
    loosen(root, figure.chest, 16, {0, 1.15f, 0.25f}, 0.3f);
    loosen(root, figure.head, 4, {0, 0.15f, 0.2f}, 0.25f);
    figure.chest.add<RagdollJoint>(figure.hips, Vec3(0), axis::up, 30.0f, 20.0f);
    figure.head.add<RagdollJoint>(figure.chest, Vec3(0), axis::up, 45.0f, 60.0f);

    for (const art::Biped::Side& side : {figure.left, figure.right}) {
        loosen(root, side.arm, 3, axis::down * build.upperArm, 0.1f);
        loosen(root, side.forearm, 2, axis::down * 1.1f, 0.09f);
        loosen(root, side.thigh, 7, axis::down * build.thigh, 0.17f);
        loosen(root, side.shin, 4, axis::down * build.shin, 0.12f);
        // A cone wider than a right angle set her arms spinning on a hard landing, and she never came to rest.
        side.arm.add<RagdollJoint>(figure.chest, Vec3(0), axis::down, 85.0f, 40.0f);
        side.forearm.add<HingeJoint>(Vec3(0), axis::right, side.arm).setLimits(-120, 0);
        side.thigh.add<RagdollJoint>(figure.hips, Vec3(0), axis::down, 45.0f, 15.0f);
        side.shin.add<HingeJoint>(Vec3(0), axis::right, side.thigh).setLimits(0, 100);
    }
}

void addFade(Object root, const art::MorvidFigure& figure, FadingRagdoll& fade) {
    fade.ragdollFade = false;
    fade.fadeStartTime = 25;
    fade.rend = figure.chest;
    fade.ragdollTexture = figure.chest;
    fade.Hair = figure.hair;
    fade.leg1Texture = figure.left.foot;
    fade.leg2Texture = figure.right.foot;
    fade.Eyes = figure.eyes;
    fade.Tand = figure.teeth;
    fade.Bat = figure.tool;

    figure.eyes.get<Renderer>()->material.color = rgb(0x202020);
    auto& followers = figure.chest.add<SharedMaterial>().followers;
    root.forEachInTree([&](Object part) {
        if (part.get<Renderer>() && part != figure.chest && part != figure.eyes) followers.emplace_back(part);
    });
}

/// `shove` is the speed of her head and shoulders, in her own frame; her feet stay behind.
template <class Fade>
void buildRagdoll(Object root, Vec3 shove) {
    const art::MorvidFigure figure = art::addMorvidShape(root);
    figure.hips.translate(axis::up * 0.08f);  // Her legs are straight here, and would start in the floor.
    addJoints(root, figure);
    addFade(root, figure, root.add<Fade>());
    root.add<RagdollRest>();
    for (const Object& part : root.children())
        if (auto* body = part.get<RigidBody>())
            body->setVelocity(root.rotation() * shove * (part.localPosition().y / 3));

    const Object thud = figure.chest.addChild("Thud", at({0, 0.6f, 0.1f}));
    thud.add<SphereCollider>(Vec3(0), 0.5f).setTrigger();
    thud.add<AudioSource>();
    thud.add<ragdollFallSound>().ObjectLjud = art::sounds::bodyFalls();
}

}  // namespace

Template ragdollTemplate() {
    return {"MorvidRagdoll", [](Object root) { buildRagdoll<RagdollFade>(root, {0.9f, 0, 1.4f}); }};
}

Template shotRagdollTemplate() {
    return {"MorvidRagdoll", [](Object root) { buildRagdoll<RagdollShotFade>(root, {0.4f, 1.5f, -7}); }};
}

}  // namespace scenes
