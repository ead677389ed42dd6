/*
 * Builds the farmhand on the shared skeleton: the meshes of his body, the clips that move it, and
 * addFarmhand, which puts the two together. The numbers in `build` place the joints and the meshes
 * are shaped in the frames of those joints, so a changed limb length calls for a changed mesh. The
 * keyed poses are `standing` or come from it through `bent`, while the walk is worked out from its
 * phase. The sack turns under an Animator of its own, on top of whatever the main one does to the
 * head.
 */
#include "art/figures/farmhand_figure.h"

#include "art/figures/tailoring.h"
#include "art/paints.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace art {
namespace {

// Thigh and shin together reach 1.53, but hip to ankle is only 1.62 - 0.16 = 1.46, so the legs
// have 0.07 to spare and the knees stay a little bent. The pace is ground speed over playback
// speed: at speed 1.4 the walk suits 3.8 units a second, which makes about 2.71 for each second of
// the clip.
const Build build{.hipHeight = 1.62f,
                  .hipWidth = 0.23f,
                  .thigh = 0.78f,
                  .shin = 0.75f,
                  .ankleHeight = 0.16f,
                  .waist = {0, 0.15f, 0},
                  .neck = {0, 1.02f, 0.24f},
                  .shoulder = {0.52f, 0.8f, 0.08f},
                  .upperArm = 0.64f,
                  .grip = {-0.06f, -0.76f, 0},
                  .walkSeconds = 1,
                  .walkPace = 3.8f / 1.4f};

Paint shirt() { return paints::cloth(rgb(0xa89c80)); }
Paint trousers() { return paints::cloth(rgb(0x57606a)); }
Paint skin() { return plain(rgb(0x97806c)); }

Mesh chest() {
    return makeWornMesh("farmhand chest", [](MeshBuilder& mesh) {
        addLimb(mesh.paint(shirt()),
                {{{0, -0.05f, 0.02f}, 0.4f, 0.32f},
                 {{0, 0.3f, 0.05f}, 0.47f, 0.39f},
                 {{0, 0.72f, 0.06f}, 0.56f, 0.38f},
                 {{0, 0.95f, 0.08f}, 0.48f, 0.3f},
                 {{0, 1.08f, 0.15f}, 0.2f, 0.18f}},
                10);
        mesh.paint(paints::leather());
        // Each strap runs up the front, over a shoulder and down the back, where x shrinks to 0.4
        // of itself and then to 0, so that the two meet in one point.
        for (const float x : {-0.24f, 0.24f})
            mesh.tube({{x, 0, 0.3f},
                       {x, 0.35f, 0.39f},
                       {x, 0.75f, 0.4f},
                       {x, 1, 0.28f},
                       {x, 1.04f, 0},
                       {x, 0.8f, -0.27f},
                       {x * 0.4f, 0.3f, -0.34f},
                       {0, 0, -0.32f}},
                      0.04f, 4);
    });
}

Mesh sack() {
    return makeWornMesh("farmhand sack", [](MeshBuilder& mesh) {
        mesh.paint({paints::sacking().surface, rgb(0xc9ae7c), 0.8f, 0.08f});
        addDrape(mesh, {{{0, 0.06f, 0}, 0.16f, 0.16f}, {{0, -0.1f, 0}, 0.32f, 0.3f, 0.25f, 0.1f}}, 14);
        addLimb(mesh,
                {{{0, 0.04f, 0}, 0.16f, 0.16f, 0.15f},
                 {{0, 0.17f, 0.03f}, 0.26f, 0.27f, 0.06f},
                 {{0, 0.42f, 0.03f}, 0.29f, 0.28f},
                 {{0, 0.62f, 0}, 0.29f, 0.19f},
                 {{0.02f, 0.72f, -0.03f}, 0.34f, 0.03f, 0, 0.06f}},
                12);
        mesh.paint(paints::rope().tinted(rgb(0x5e4c34))).ring({0, 0.05f, 0}, axis::up, 0.18f, 0.035f, 10);
        mesh.tube({{0.1f, 0.04f, 0.16f}, {0.14f, -0.1f, 0.3f}, {0.11f, -0.45f, 0.3f}}, 0.028f, 4);
        // Two torn holes that have wept down the cloth, and a mouth that has been sewn up.
        for (const Vec3& hole : {Vec3(-0.11f, 0.44f, 1), Vec3(0.115f, 0.4f, 0.75f)}) {
            // Here `hole.z` is no depth but the size of the hole, 1 or 0.75. The depth is 0.268
            // for both.
            const Vec3 middle{hole.x, hole.y, 0.268f};
            mesh.paint(plain(rgb(0x4a2c1c)))
                .ellipsoid(middle - Vec3(0, 0.07f, 0.004f), Vec3(0.06f, 0.17f, 0.036f) * hole.z, 6);
            // Yaw and roll grow with the distance from the middle, so that a hole follows the
            // curve of the cloth: at x = -0.11 they are -19.8 and -24.2 degrees. The depth of
            // 0.042 is left unscaled, so the smaller hole stands out of the cloth as far as the
            // larger.
            mesh.paint(plain(rgb(0x060404))).group(at(middle, Vec3(0, hole.x * 180, hole.x * 220)), [&] {
                mesh.ellipsoid(Vec3(0), {0.085f * hole.z, 0.058f * hole.z, 0.042f}, 7);
            });
            // Set 0.038 ahead with a radius of 0.011, the glint reaches 0.049 and so just clears
            // the black, which ends at 0.042.
            mesh.paint(glowing(rgb(0xd8cf9a))).sphere(middle + Vec3(0, 0, 0.038f), 0.011f, 5);
        }
        mesh.paint(plain(rgb(0x1c100c)));
        mesh.tube({{-0.16f, 0.16f, 0.23f}, {-0.07f, 0.23f, 0.295f}, {0.04f, 0.21f, 0.3f}, {0.13f, 0.14f, 0.24f}}, 0.02f,
                  4, 0.008f);
        mesh.paint(paints::rope());
        // The stitches are centred on the line of the mouth and have to move with it: at x = -0.11
        // that line is at about 0.2, the height of the first stitch.
        for (const Vec3& stitch :
             {Vec3(-0.11f, 0.2f, 0.285f), Vec3(-0.045f, 0.225f, 0.312f), Vec3(0.03f, 0.21f, 0.312f)})
            mesh.cylinder(stitch - Vec3(0.01f, 0.045f, 0.01f), stitch + Vec3(0.012f, 0.045f, 0), 0.007f, 3);
    });
}

// Makes a part that has a single paint. The lambda refers to the arguments instead of copying
// them, so it relies on being run before this call ends.
Mesh limb(std::string_view name, const Paint& paint, const std::vector<Section>& sections) {
    return makeWornMesh(name, [&](MeshBuilder& mesh) { addLimb(mesh.paint(paint), sections); });
}

Mesh forearm(float sign) {
    return makeWornMesh(named("farmhand forearm", sign), [&](MeshBuilder& mesh) {
        addLimb(mesh.paint(skin()),
                {{{0, 0.06f, 0}, 0.11f, 0.11f}, {{0, -0.18f, 0}, 0.135f, 0.14f}, {{0, -0.58f, 0}, 0.07f, 0.085f}});
        // The hand starts at -0.56, inside the end of the forearm at -0.58, so that no gap shows
        // at the wrist. The right hand is closed round the sickle, the left only partly.
        addHand(mesh, {0, -0.56f, 0}, sign, 0.44f, sign > 0 ? 1 : 0.45f, 1.5f);
    });
}

Mesh sickle() {
    return makeMesh("sickle", [](MeshBuilder& mesh) {
        mesh.paint(paints::oldWood()).cylinder({0, 0, -0.2f}, {0, 0, 0.3f}, 0.04f, 6);
        mesh.paint(paints::rust()).group(at({0, 0, 0.3f}, -90), [&] {
            // The outline goes out along the inner edge to the point at (0.5, -0.48) and comes
            // back along the outer edge, so a new point has to go in at its place in that round.
            mesh.extrude(Vec3(0),
                         {{0, -0.02f},
                          {0.12f, 0},
                          {0.24f, 0.1f},
                          {0.44f, 0.1f},
                          {0.58f, -0.04f},
                          {0.6f, -0.26f},
                          {0.5f, -0.48f},
                          {0.68f, -0.28f},
                          {0.69f, 0},
                          {0.5f, 0.21f},
                          {0.2f, 0.2f},
                          {0, 0.03f}},
                         0.02f);
        });
    });
}

// The arms hang from the chest, whose pitch of 12 would swing them back; their own -10 takes most
// of that away. The left ankle is 0.2 ahead of the right.
const Posture standing{.shift = {0, -0.04f, 0},
                       .chest = {12, 0, 5},
                       .head = {6, 0, -12},
                       .armL = {-10, 0, -14},
                       .forearmL = {-14, 0, 0},
                       .armR = {-10, 0, 6},
                       .forearmR = {-26, 0, 0},
                       .tool = {30, 0, 0},
                       .stepL = {-0.08f, 0, 0.1f},
                       .stepR = {0.08f, 0, -0.1f}};

Posture bent(Vec3 chest, Vec3 armR, float elbow) {
    Posture posture = standing;
    // The hips go with the lean while the feet stay where `standing` has them: a pitch of 30
    // brings the hips 0.24 forward, one of -24 takes them 0.19 back.
    posture.shift.z = chest.x * 0.008f;
    posture.chest = chest;
    posture.armR = armR;
    posture.forearmR.x = elbow;
    return posture;
}

Clip lurch() {
    return walkClip(build, [](float phase) {
        // Phase 0 is the left footfall, so `side` is positive while the left foot carries him, and
        // only then does `drop` count. Halfway through that step the hips are at -0.12 + 0.05 -
        // 0.1 = -0.17, but halfway through the other at -0.07, which makes the gait lopsided.
        const float swing = std::cos(phase), side = std::sin(phase), drop = std::max(side, 0.0f);
        return Posture{.shift = {-0.09f * side, -0.12f - 0.05f * std::cos(2 * phase) - 0.1f * drop, 0},
                       .hips = {5, 10 * swing, 4 * side},
                       .chest = {14 + 9 * drop, -17 * swing, 9 * side},
                       .head = {-12, 6 * swing, -8 * side},
                       .armL = {-16 + 30 * swing, 0, -16},
                       .forearmL = {-20, 0, 0},
                       .armR = {-22 - 18 * swing, 0, 14},
                       .forearmR = {-42, 0, 0},
                       .tool = {30, 0, 0}};
    });
}

// Slow drifts broken by jerks of 0.1 s: from 0.9 s to 1 s the yaw goes from 10 to -16. The first
// and last keys are both zero, so the loop closes without a jump.
Clip twitching() {
    return Clip("ManiacHeadAnim")
        .turn("", {{0, {0, 0, 0}},
                   {0.9f, {4, 10, 6}},
                   {1, {-6, -16, -12}},
                   {1.1f, {2, 8, 4}},
                   {2.2f, {8, -8, -6}},
                   {2.3f, {-10, 4, 14}},
                   {3, {0, 0, 0}}})
        .loop();
}

}  // namespace

FarmhandFigure addFarmhand(Object root) {
    FarmhandFigure figure{addJoints(root, build)};
    figure.hips.add<Renderer>(
        limb("farmhand hips", trousers(),
             {{{0, 0.24f, 0.02f}, 0.45f, 0.37f}, {{0, -0.05f, 0}, 0.47f, 0.35f}, {{0, -0.26f, 0}, 0.3f, 0.22f}}));
    figure.chest.add<Renderer>(chest());
    figure.tool.add<Renderer>(sickle());
    // The sack is a child of the head, so it follows the head's pose and adds the twitching to it,
    // without two clips turning one object.
    figure.sack = figure.head.addChild("Sack");
    figure.sack.add<Renderer>(sack());
    figure.sack.add<Animator>().addAutoClip(twitching());

    for (const float sign : {-1.0f, 1.0f}) {
        const Biped::Side& side = sign < 0 ? figure.left : figure.right;
        side.arm.add<Renderer>(limb("farmhand arm", shirt(),
                                    {{{0, 0.14f, 0}, 0.1f, 0.12f},
                                     {{0, -0.05f, 0}, 0.19f, 0.2f},
                                     {{0, -0.5f, 0}, 0.15f, 0.16f},
                                     {{0, -0.62f, 0}, 0.17f, 0.18f, 0.1f, 0.06f}}));
        side.forearm.add<Renderer>(forearm(sign));
        // The thigh reaches down to -0.9, past the knee at -0.78, and the shin starts 0.04 above
        // the knee. The overlap keeps the joint filled when the leg bends.
        side.thigh.add<Renderer>(
            limb("farmhand thigh", trousers(),
                 {{{0, 0.05f, 0}, 0.22f, 0.27f}, {{0, -0.72f, 0}, 0.18f, 0.19f}, {{0, -0.9f, 0}, 0.1f, 0.11f}}));
        side.shin.add<Renderer>(limb("farmhand shin", trousers(),
                                     {{{0, 0.04f, 0}, 0.16f, 0.17f}, {{0, -0.52f, 0}, 0.17f, 0.18f, 0.15f, 0.1f}}));
        // The lowest section is at -0.16, which matches `ankleHeight` and puts the sole on the
        // ground. The top, 0.3 above the ankle, is at -0.45 within the shin and so hidden in the
        // trousers, which end at -0.52.
        side.foot.add<Renderer>(limb("farmhand boot", paints::leather(rgb(0x3d2e22)),
                                     {{{0, 0.3f, 0}, 0.13f, 0.14f},
                                      {{0, 0.04f, 0}, 0.12f, 0.15f},
                                      {{0, -0.03f, 0.11f}, 0.15f, 0.29f},
                                      {{0, -0.16f, 0.12f}, 0.16f, 0.32f}}));
    }

    addLegs(root, figure, build);
    root.add<ContactShadow>(1.2f);
    const Posture raised = bent({-8, 22, -6}, {-150, 0, 32}, -55), swung = bent({30, -26, 6}, {-55, -22, 0}, -10);
    // "idle", "attack" and "hurt" begin and end in `standing`, so the loops close smoothly and one
    // can follow another without a jump. In "attack" the arm takes 0.42 s to go up, but only 0.2 s
    // to come down.
    root.add<Animator>()
        .addAutoClip(
            posedClip("idle", {{0, standing}, {1.3f, bent({17, 3, 3}, {-14, 0, 8}, -30)}, {2.6f, standing}}).loop())
        .addClip(lurch())
        .addClip(posedClip("attack", {{0, standing}, {0.42f, raised}, {0.62f, swung}, {1.3f, standing}}).loop())
        .addClip(posedClip("hurt", {{0, standing},
                                    {0.2f, bent({-24, 12, 10}, {-70, 0, 30}, -100)},
                                    {1.1f, bent({38, -8, 0}, {-50, 0, 0}, -110)},
                                    {2, standing}}));
    return figure;
}

}  // namespace art
