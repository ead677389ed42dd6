/*
 * Draws small scenes and looks at the pixel where a world point lands in the picture. A test loads
 * a scene, often changes a material, camera or layer between draws, and calls shows with a place
 * and the colour expected there. What draw returns is compared as well where it matters that
 * nothing was drawn. Light and texture are kept out of the way unless they are the subject.
 */
#include "engine/render/mesh_merge.h"
#include "engine/render/particles.h"
#include "engine/render/picture_test.h"
#include "engine/render/rooms.h"

namespace {

using Drawing = PictureTest;

// Expected colours run from 0 to 255 per channel, while material colours run from 0 to 1.
const Vec3 red{255, 0, 0}, green{0, 255, 0}, black{0};

Texture redThenGreen() {
    return Texture::declare("red then green", [] { return PictureData{2, 1, {{255, 0, 0, 255}, {0, 255, 0, 255}}}; });
}
Renderer& poster() {
    const Mesh mesh = art::makeMesh("poster", [](art::MeshBuilder& m) { m.panel({}, {4, 4}); });
    return Object::create("Poster", {}, at({0, 0, 5})).add<Renderer>(mesh);
}

TEST_F(Drawing, ThingsAppearWhereTheCameraProjectsThemAndRaysLeadBack) {
    const Vec3 place{6, 2, 4};
    load([&] { block(place, Vec3(0.4f), rgb(0xff0000)); });
    camera.moveTo(at({1, 1, 0}, {5, 35, 0}));
    draw();
    EXPECT_TRUE(shows(place, red));
    const Vec3 seen = camera->toViewport(place);
    EXPECT_GT(seen.x, 0.6f);
    EXPECT_GT(seen.y, 0.6f);
    // toViewport gives fractions of the picture and rayThrough takes pixels, hence the factor.
    // Going out by one and back by the other must lead to the same point.
    const ViewRay ray = camera->rayThrough(Vec2(seen) * viewSize());
    EXPECT_LT(glm::distance(ray.direction, glm::normalize(place - ray.origin)), 1e-4f);

    // The block is about 6 ahead of the camera, so a far plane at 5 cuts it off.
    camera->farPlane = 5;
    draw();
    EXPECT_TRUE(shows(place, black));
}

TEST_F(Drawing, TheCameraSwitchedOnLastDrawsUnlessItOnlyProjectsOrIsOutranked) {
    Camera &first = make<Camera>(), &second = make<Camera>();
    // This camera is the newest but does not draw, so it must not be picked.
    make<Camera>().draws = false;
    EXPECT_EQ(drawingCamera(), &second);
    // Off and on again makes the first camera the latest one switched on.
    first.object().switchOff().switchOn();
    EXPECT_EQ(drawingCamera(), &first);
    second.priority = 1;
    EXPECT_EQ(drawingCamera(), &second);
    switchOff(first.object(), second.object());
    EXPECT_EQ(draw(), 0);
}

TEST_F(Drawing, FogThickensWithDepthOnSceneryAndMovingThingsAlike) {
    load([] {
        // Unlit, so that fog alone changes the colour. The front faces lie at 5.5 - 0.5 = 5.
        block({-2, 0, 5.5f}, Vec3(1), rgb(0xff0000), Mobility::fixed).material.shader = Shading::unlit;
        block({2, 0, 5.5f}, Vec3(1), rgb(0xff0000)).material.shader = Shading::unlit;
    });
    bake();
    // With fog from 0 to 10, a face at depth 5 is half red and half blue: 128, 0, 128. In the last
    // case the fog ends before the faces, so they turn fully blue.
    const std::pair<Fog, Vec3> cases[] = {{{false, rgb(0x0000ff), 0, 10}, red},
                                          {{true, rgb(0x0000ff), 0, 10}, {128, 0, 128}},
                                          {{true, rgb(0x0000ff), 1, 0}, {0, 0, 255}}};
    for (const auto& [air, expected] : cases) {
        fog() = air;
        draw();
        for (float x : {-2, 2}) EXPECT_TRUE(shows({x, 0, 5}, expected)) << air.endDistance << " at " << x;
    }
}

TEST_F(Drawing, OnlyBlendingShadersHeedAlpha) {
    load([] { block({0, 0, 9}, Vec3(3), rgb(0x00ff00)); });
    Material& material = block({0, 0, 4}, Vec3(1), rgb(0xff0000)).material;
    // At alpha 0.25 the result is 0.25 * 255 = 64 of red over 0.75 * 255 = 191 of green. Values of
    // 3 and -1 must act like 1 and 0. Additive leaves the green whole and adds 128 of red.
    const std::tuple<const char*, float, Vec3> cases[] = {{"Solid", 0, red},
                                                          {"Transparent", 0.25f, {64, 191, 0}},
                                                          {"Transparent", 3, red},
                                                          {"Transparent", -1, green},
                                                          {"Additive", 0.5f, {128, 255, 0}}};
    for (const auto& [shader, alpha, expected] : cases) {
        material.shader = findShader(shader);
        material.color.a = alpha;
        draw();
        EXPECT_TRUE(shows({0, 0, 4}, expected)) << shader << ' ' << alpha;
    }
}

TEST_F(Drawing, PanesBlendFromTheBackUnlessAQueueSaysOtherwise) {
    load([] {});
    Material &near = block({0, 0, 4}, Vec3(1), rgb(0xff0000)).material,
             &far = block({0, 0, 8}, Vec3(2), rgb(0x00ff00)).material;
    // Both panes have full alpha, so the one drawn last covers the other and the colour tells the
    // order.
    near.shader = far.shader = Shading::transparent;
    draw();
    EXPECT_TRUE(shows({0, 0, 4}, red));
    // This queue puts the near pane before the far one. The far pane then covers it, which also
    // requires that a pane leaves no depth behind.
    near.renderQueue = 2002;
    draw();
    EXPECT_TRUE(shows({0, 0, 4}, green));
}

TEST_F(Drawing, AMaterialTakesATextureAnOffsetAndALightmap) {
    load([] {});
    Renderer& renderer = poster();
    // The poster spans x from -2 to 2, so this point is a quarter of the way across, in the red
    // half. An offset of 0.5 moves it to three quarters, in the green half.
    const Vec3 left{-1, 0, 5};
    renderer.material.texture = redThenGreen();
    draw();
    EXPECT_TRUE(shows(left, red));
    renderer.material.textureOffset.x = 0.5f;
    draw();
    EXPECT_TRUE(shows(left, green));

    renderer.material = {.color = {0.25f, 0.25f, 0.25f}};
    sceneLightmaps() = {Texture(), redThenGreen()};
    renderer.lightmapIndex = 1;
    // The quarter point maps to 0.25 * 0.4 + 0.55 = 0.65, in the green half of the lightmap.
    renderer.lightmapScaleOffset = {0.4f, 1, 0.55f, 0};
    draw();
    // A colour of 0.25 would give 64, so 128 means that a lightmap counts double.
    EXPECT_TRUE(shows(left, {0, 128, 0}));
}

TEST_F(Drawing, TheHandShowsThroughAWallThatItReachesInto) {
    load([] { block({0, 0, 1}, {9, 9, 0.5f}, rgb(0x00ff00)); });
    const Object hand = block({0, 0, 2}, Vec3(0.5f), rgb(0xff0000)).object();
    draw();
    EXPECT_TRUE(shows({0, 0, 2}, green));
    // The wall ends at 1.25 and the hand is at 2, so by depth it stays hidden; the layer alone
    // must bring it forward.
    hand.setLayer(handLayer);
    draw();
    EXPECT_TRUE(shows({0, 0, 2}, red));
}

TEST_F(Drawing, AnotherRoomIsDrawnOnlyThroughAnOpeningThatIsNotShut) {
    const Object leaf = Object::create("Leaf", {}, at({-1, -2, 5}));
    // The leaf is made before load, so it has to be kept or the new scene would drop it.
    leaf.keepAcrossScenes();
    const Vec3 inLine{0, 0, 10}, aside{6, 0, 10};
    load([&] {
        addRoom("near", {{{-9, -3, -5}, {9, 3, 5}}});
        addRoom("far", {{{-9, -3, 5}, {9, 3, 15}}});
        addOpening({{-1, -2, 4.75f}, {1, 2, 5.25f}});
        addDoorLeaf(leaf);
        for (Vec3 place : {inLine, aside})
            block(place, Vec3(1), rgb(0xff0000), Mobility::fixed).material.shader = Shading::unlit;
        block(inLine + axis::up * 1.5f, Vec3(1), rgb(0xff0000));
    });
    bake();
    draw();
    // The leaf has not turned, so the opening counts as shut and nothing in the far room is drawn.
    EXPECT_EQ(draw(), 0);
    leaf.rotate({0, 5, 0});
    EXPECT_EQ(draw(), 2);
    EXPECT_TRUE(shows(inLine, red));
    // From the origin, an opening that reaches 1 to the side at depth 5 shows up to about 2 at
    // depth 10. A block at 6 is out of sight even with the door open.
    EXPECT_TRUE(shows(aside, black));

    // A turn of 50 degrees faces the block at the side, which is 6 across and 5 ahead.
    camera.moveTo(at({0, 0, 4.99f}, 50));  // on the threshold, where the opening has no outline
    draw();
    EXPECT_TRUE(shows(aside, red));
}

TEST_F(Drawing, MergedMeshesStayWhereTheyStoodEvenMirrored) {
    load([] {});
    Renderer& part = poster();
    // The second part is mirrored in x. That reverses the winding of its triangles, which the
    // merge has to make up for if the panel is to face the camera.
    const PlacedMesh parts[] = {{part.mesh, at({-3, 0, 9})}, {part.mesh, {{3, 0, 9}, euler(0, 0, 0), {-1, 1, 1}}}};
    // With the original off, only the merged mesh can account for the pixels.
    part.object().switchOff();
    make<Renderer>().mesh = mergeMeshes(parts);
    draw();
    EXPECT_TRUE(shows({-3, 0, 9}, Vec3(255)));
    EXPECT_TRUE(shows({3, 0, 9}, Vec3(255)));
    EXPECT_TRUE(shows({0, 0, 9}, black));
}

TEST_F(Drawing, ParticlesShowUntilTheLastHasDiedAfterEmissionEnds) {
    load([] {});
    // No velocity and no scatter keep the particles at the emitter, where the pixel is read.
    const ParticleStyle sparks{.perSecond = 50,
                               .lifeSeconds = 1,
                               .velocity = {},
                               .scatter = 0,
                               .startColor = rgb(0xff0000),
                               .endColor = rgb(0xff0000),
                               .glows = true};
    Particles& emitter = Object::create("Sparks", {}, at({0, 0, 5})).add<Particles>(sparks);
    play(2);
    // After the first second as many die as are born, which leaves 50 per second * 1 second = 50
    // alive.
    EXPECT_NEAR(double(emitter.alive().size()), 50, 2);
    emitter.emitting = false;
    play(0.5f);
    draw();
    EXPECT_TRUE(shows({0, 0, 5}, red));
    // By now 1.1 s have passed since emission ended, more than the 1 s that the youngest had to
    // live.
    play(0.6f);
    EXPECT_EQ(draw(), 0);
}

}  // namespace
