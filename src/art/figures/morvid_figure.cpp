/*
 * Dresses the shared skeleton in Morvid's meshes and, for the living figure, adds what moves it.
 * addMorvidShape makes the joints first, since everything else hangs from them, then the head's
 * parts, and then what comes in pairs. addMorvid builds on that shape with the rig of the legs, a
 * shadow and an Animator filled from morvidClips. The meshes are shaped in the frames of their
 * joints, so they depend on the lengths in `morvidBuild`.
 */
#include "art/figures/morvid_figure.h"

#include "art/figures/tailoring.h"
#include "art/paints.h"
#include "engine/animation/animator.h"
#include "engine/animation/dangling.h"
#include "engine/render/renderer.h"

namespace art {
namespace {

Paint crepe() { return paints::cloth(rgb(0x504b58)); }
Paint trim() { return paints::velvet(rgb(0x4a2230)); }
Paint lace() { return paints::cloth(rgb(0xd8cfb8)); }
Paint skin() { return glowing(rgb(0xb8b4a2), 0.2f); }
Paint stocking() { return plain(rgb(0x1d1b20)); }

Mesh chest() {
    return makeWornMesh("morvid chest", [](MeshBuilder& mesh) {
        mesh.paint(crepe());
        addLimb(mesh,
                {{{0, -0.08f, 0}, 0.23f, 0.18f},
                 {{0, 0.25f, 0}, 0.27f, 0.21f},
                 {{0, 0.6f, 0.08f}, 0.36f, 0.3f},
                 {{0, 0.9f, 0.18f}, 0.42f, 0.33f},
                 {{0, 1.1f, 0.2f}, 0.27f, 0.26f}},
                10);
        // A cape over the hump of her shoulders, and a high collar out of which the neck cranes forward.
        mesh.paint(trim());
        // The sections go from the top down, and the first is almost a point, which closes the
        // cape over her shoulders.
        addDrape(mesh,
                 {{{0, 1.24f, 0.22f}, 0.02f, 0.02f},
                  {{0, 1.2f, 0.2f}, 0.24f, 0.23f},
                  {{0, 1.04f, 0.2f}, 0.58f, 0.38f, 0.03f},
                  {{0, 0.8f, 0.2f}, 0.7f, 0.44f, 0.08f},
                  {{0, 0.62f, 0.19f}, 0.73f, 0.46f, 0.12f, 0.18f}},
                 20);
        // The collar ends at (0, 1.1, 0.54), just short of the neck joint at (0, 1.13, 0.56), so
        // the two have to be moved together.
        mesh.cone({0, 1, 0.3f}, {0, 1.1f, 0.54f}, 0.19f, 0.12f, 8);
        mesh.paint(lace()).group(at({0, 0.84f, 0.64f}, Vec3(14, 0, 0)), [&] {
            addLimb(mesh, {{{0, 0.08f, 0}, 0.07f, 0.03f}, {{0, -0.32f, 0.02f}, 0.15f, 0.05f, 0.4f, 0.12f}}, 10);
        });
        mesh.paint(paints::bone());
        // The pairs are height and depth, since `{0, button}` puts them into y and z: the second
        // button is 0.2 up and 0.215 forward.
        for (const Vec2& button : {Vec2(0.03f, 0.195f), Vec2(0.2f, 0.215f), Vec2(0.36f, 0.27f)})
            mesh.sphere({0, button}, 0.028f, 5);
    });
}

Mesh hips() {
    return makeWornMesh("morvid hips", [](MeshBuilder& mesh) {
        mesh.paint(crepe());
        addLimb(mesh,
                {{{0, 0.2f, 0}, 0.23f, 0.18f},
                 {{0, 0, -0.02f}, 0.43f, 0.32f, 0.06f},
                 {{0, -0.42f, -0.02f}, 0.56f, 0.46f, 0.14f, 0.1f}},
                16);
        mesh.paint(trim());
        // The band hides the seam at the waist. That joint is at 0.18; the chest reaches down to
        // 0.1 and the hips up to 0.2, while the band covers 0.13 to 0.27 and is wider than either
        // there.
        addLimb(mesh, {{{0, 0.27f, 0}, 0.265f, 0.21f}, {{0, 0.13f, 0}, 0.3f, 0.235f}}, 10);
        // The keys of the house.
        mesh.paint(paints::brass()).ring({-0.26f, 0.04f, 0.26f}, {-0.6f, 0.5f, 1}, 0.085f, 0.012f, 8);
        // `spread` fans the three keys out, and more at the tip than at the ring: 0.07 moves the
        // tip by 0.07 to the side but the upper end by only 0.028.
        for (const float spread : {-0.06f, 0.0f, 0.07f}) {
            const Vec3 tip{-0.33f + spread, -0.3f - spread * 0.4f, 0.39f + spread * 0.6f};
            mesh.cylinder({-0.28f + spread * 0.4f, -0.03f, 0.3f}, tip, 0.013f, 4).box(tip, {0.06f, 0.05f, 0.015f});
        }
    });
}

/// One half of the coat's skirts.
Mesh skirt(float sign) {
    return makeWornMesh(named("morvid skirt", sign), [&](MeshBuilder& mesh) {
        // The profile is drawn for the right side, and a `sign` of -1 mirrors it in x for the
        // left. At the hem it reaches past the middle of the body, so the two halves overlap and
        // look like one coat.
        mesh.paint(crepe()).group({Vec3(0), euler(0, 0, 0), {sign, 1, 1}}, [&] {
            addDrape(mesh,
                     {{{-0.04f, -0.1f, 0}, 0.22f, 0.24f},
                      {{-0.03f, -0.55f, 0}, 0.35f, 0.42f, 0.1f},
                      {{0, -1.05f, -0.04f}, 0.43f, 0.54f, 0.17f},
                      {{0.03f, -1.42f, -0.1f}, 0.5f, 0.62f, 0.22f, 0.22f}},
                     18);
        });
    });
}

// There is no mesh for the thigh, because the skirt hangs from that joint and reaches to -1.42,
// well below the knee at -0.95. Both legs are alike, so this takes no sign.
Mesh shin() {
    return makeMesh("morvid shin", [](MeshBuilder& mesh) {
        mesh.paint(stocking());
        addLimb(mesh,
                {{{0, 0.04f, 0}, 0.09f, 0.09f}, {{0, -0.3f, -0.02f}, 0.1f, 0.11f}, {{0, -0.94f, 0}, 0.06f, 0.07f}}, 6);
    });
}

Mesh boot() {
    return makeMesh("morvid boot", [](MeshBuilder& mesh) {
        mesh.paint(paints::leather(rgb(0x33282a)));
        // The lowest section is at -0.15, the `ankleHeight` of the build, which puts the sole on
        // the ground.
        addLimb(mesh, {{{0, 0.24f, 0}, 0.085f, 0.095f},
                       {{0, 0.02f, 0.01f}, 0.08f, 0.1f},
                       {{0, -0.07f, 0.1f}, 0.095f, 0.23f},
                       {{0, -0.15f, 0.15f}, 0.1f, 0.3f}});
    });
}

Mesh upperArm() {
    return makeWornMesh("morvid arm", [](MeshBuilder& mesh) {
        mesh.paint(crepe());
        // The sleeve narrows to an end at -0.89, a little past the elbow at -0.82, which fills the
        // joint when the forearm bends.
        addLimb(mesh, {{{0, 0.06f, 0}, 0.08f, 0.09f},
                       {{0, -0.15f, 0}, 0.125f, 0.14f},
                       {{0, -0.55f, 0}, 0.09f, 0.1f},
                       {{0, -0.8f, 0}, 0.09f, 0.095f},
                       {{0, -0.89f, 0}, 0.04f, 0.05f}});
    });
}

Mesh forearm(float sign) {
    return makeWornMesh(named("morvid forearm", sign), [&](MeshBuilder& mesh) {
        mesh.paint(crepe());
        addLimb(mesh, {{{0, 0.03f, 0}, 0.08f, 0.085f}, {{0, -0.3f, 0}, 0.085f, 0.09f}, {{0, -0.6f, 0}, 0.07f, 0.075f}});
        mesh.paint(lace());
        addLimb(mesh, {{{0, -0.56f, 0}, 0.075f, 0.08f}, {{0, -0.66f, 0}, 0.125f, 0.13f, 0.3f, 0.05f}}, 10);
        mesh.paint(skin()).cylinder({0, -0.6f, 0}, {0, -0.78f, 0}, 0.04f, 5);
        // The right hand is nearly closed, round the beater, while the left stays open as a claw.
        // The hand starts just above the end of the wrist, so that no gap shows.
        addHand(mesh, {0, -0.76f, 0}, sign, 0.52f, sign > 0 ? 0.95f : 0.28f);
    });
}

/// Plaited cane. It runs forward out of her fist.
Mesh beater() {
    return makeMesh("carpet beater", [](MeshBuilder& mesh) {
        mesh.group({{-0.06f, 0, 0}, euler(0, 0, 90)}, [&] {
            mesh.paint(paints::leather()).cylinder({0, 0, -0.22f}, {0, 0, 0.22f}, 0.04f, 6);
            mesh.paint(paints::rope().tinted(rgb(0xa8854e))).cylinder({0, 0, 0.2f}, {0, 0, 0.78f}, 0.028f, 6);
            // Two trefoil knots, the second at 0.8 of the size, so that it lies within the first.
            for (const float size : {1.0f, 0.8f}) {
                MeshBuilder::Points3 knot;
                // Counting to 24 and not to 23 repeats the first point at 2 pi, which closes the
                // loop. The sine of 3t moves the strands 0.022 to either side, so they pass over
                // and under each other. The lowest point of the larger knot is 1.02 - 0.115 *
                // 2.06, about 0.78, which is where the stem ends.
                for (int i = 0; i <= 24; ++i) {
                    const float t = 2 * pi * float(i) / 24;
                    knot.push_back({0.022f * std::sin(3 * t), 0.105f * size * (std::sin(t) + 2 * std::sin(2 * t)),
                                    1.02f - 0.115f * size * (std::cos(t) - 2 * std::cos(2 * t))});
                }
                // Undoes the roll of the outer group, so the knot lies in the y and z of the tool
                // joint, though the shift of -0.06 still applies.
                mesh.group({Vec3(0), euler(0, 0, -90)}, [&] { mesh.tube(knot, 0.024f, 3); });
            }
        });
    });
}

// Gives back the part, so that a new child can be dressed and stored in one expression.
Object dress(Object part, Mesh mesh) {
    part.add<Renderer>(mesh);
    return part;
}

}  // namespace

MorvidFigure addMorvidShape(Object root, Object eyes) {
    MorvidFigure figure{addJoints(root, morvidBuild)};
    dress(figure.hips, hips());
    dress(figure.chest, chest());
    dress(figure.head, morvidHead());
    dress(figure.tool, beater());
    figure.hair = dress(figure.head.addChild("Hair"), morvidHair());
    figure.teeth = dress(figure.head.addChild("Teeth"), morvidTeeth());
    // A given object is moved into the head instead of a new child being made, and gets the
    // Renderer in either case, so the caller can keep hold of it under any rig.
    figure.eyes = dress(eyes ? eyes.placeIn(figure.head) : figure.head.addChild("Eyes"), morvidEyes());

    for (const float sign : {-1.0f, 1.0f}) {
        // The tresses hang from the hair, which therefore has to be made before this loop. The
        // temple is given for the right side and mirrored by the sign. Each has its own Dangling,
        // which is why they are separate from the hair's mesh.
        dress(figure.hair.addChild("Tresses", {morvidTemple * Vec3(sign, 1, 1)}), morvidTresses(sign)).add<Dangling>();
        const Biped::Side& side = sign < 0 ? figure.left : figure.right;
        dress(side.arm, upperArm());
        dress(side.forearm, forearm(sign));
        dress(side.shin, shin());
        dress(side.foot, boot());
        (sign < 0 ? figure.skirtL : figure.skirtR) = dress(side.thigh.addChild("Skirt"), skirt(sign));
    }
    return figure;
}

MorvidFigure addMorvid(Object root, Object eyes) {
    const MorvidFigure figure = addMorvidShape(root, eyes);
    // Here the skirts go along with the legs' rig, left before right. addMorvidShape leaves the
    // rig out, as a ragdoll moves the joints by itself.
    addLegs(root, figure, morvidBuild, {figure.skirtL, figure.skirtR});
    root.add<ContactShadow>(1.2f);
    auto& animator = root.add<Animator>();
    // The list is a temporary that lives until the loop ends, so its clips can be moved out. The
    // name has to be read before the move.
    for (Clip& clip : morvidClips()) {
        if (clip.name == "idle") {
            // Only this clip starts by itself. It is found by name, so the order in morvidClips
            // doesn't matter, but a renamed "idle" would leave her without a clip at the start.
            animator.addAutoClip(std::move(clip));
        } else {
            animator.addClip(std::move(clip));
        }
    }
    return figure;
}

}  // namespace art
