/*
 * Checks small front-end helpers by building each component in the test world, letting time run
 * and reading back what changed: frame counters, mesh merging, template lightmaps, material fades,
 * the trailer's slow motion and the reset on loading a menu. The time scale, the audio pause and
 * the scene's lightmap list are global, so a test sets them just before the step that relies on
 * them. The merging test alone uses the shared triangle mesh.
 */
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen_text.h"
#include "game/frontend/developer_overlays.h"
#include "game/frontend/scene_utilities.h"
#include "game/frontend/transitions.h"
#include "support/world_test.h"

using namespace game;

namespace {

using UtilitiesTest = WorldTest;

Mesh triangle() {
    return Mesh::declare("one triangle", [] {
        return MeshData{
            {{.position = {0, 0, 0}}, {.position = {1, 0, 0}}, {.position = {0, 1, 0}}}, {0, 1, 2}, {Texture()}};
    });
}

TEST_F(UtilitiesTest, FrameCountersShowTheRateAndPausedFramesDoNotCount) {
    auto& text = make<ScreenText>();
    text.object().add<FPS>();
    auto& measured = make<TestFPS>();
    measured.frequency = 0.2f;
    auto& textless = make<FPS>();
    play(0.3f);
    // With the scale at 0, the next second must not enter the average. The 0.3 s before and after
    // it are what count, so both counters still read 50.
    setTimeScale(0);
    play(1);
    setTimeScale(1);
    play(0.3f);
    EXPECT_EQ(text.text(), "50.00");
    EXPECT_EQ(measured.FramesPerSec, 50);
    // An FPS with no ScreenText beside it logs once and switches itself off, while TestFPS
    // measures without one.
    EXPECT_FALSE(textless.isEnabled());
    EXPECT_EQ(timesLogged("needs a ScreenText"), 1);
}

TEST_F(UtilitiesTest, CombinedMeshesStayWhereTheyWere) {
    const Object root = Object::create("Root", {}, at({10, 0, 0}));
    root.add<Renderer>();
    for (float y : {0.0f, 5.0f}) root.addChild("Part", at({0, y, 0})).add<Renderer>(triangle());
    root.add<CombineMesh>();
    frames(1);
    EXPECT_EQ(root.get<Renderer>()->mesh.data().indices.size(), 6u);
    // The root stands at x 10, the upper part is 5 above it and the triangle reaches 1 along x and
    // y, so the far corner is (10 + 1, 5 + 1, 0).
    EXPECT_EQ(root.get<Renderer>()->worldBounds().max, Vec3(11, 6, 0));
    EXPECT_TRUE(root.isOn() && root.get<MeshCollider>() && !root.children()[0].isOn());
}

TEST_F(UtilitiesTest, EachTemplateCopyAppendsItsOwnLightmaps) {
    const Template lit("Lit", [](Object root) {
        auto& data = root.add<TemplateLightmapData>();
        data.m_Lightmaps.resize(2);
        data.m_RendererInfo = {{root.add<Renderer>(), 1, {2, 2, 0.5f, 0}}};
    });
    sceneLightmaps().resize(3);
    // The first copy's two maps land at 3 and 4, and its renderer asks for number 1 of them: 3 + 1
    // = 4. The second copy starts at 5 and gets 5 + 1 = 6.
    EXPECT_EQ(lit.spawn().get<Renderer>()->lightmapIndex, 4);
    EXPECT_EQ(lit.spawn().get<Renderer>()->lightmapIndex, 6);
    EXPECT_EQ(sceneLightmaps().size(), 7u);
}

TEST_F(UtilitiesTest, ANewMaterialFadeTakesOverFromTheOld) {
    auto& fader = make<FadeInFadeOut>();
    const Material& material = fader.object().addChild("Part").add<Renderer>().material;
    frames(1);
    fader.FadeOut();
    play(2);
    EXPECT_NEAR(material.color.a, 0.5f, 0.02f);
    fader.FadeIn();
    play(1);
    // The old fade took 0.5 in two seconds, or 0.25 a second. The new one starts from what was
    // left, so a second later it is at 0.5 + 0.25. An old fade still running would pull against
    // it.
    EXPECT_NEAR(material.color.a, 0.75f, 0.02f);
    play(4);
    EXPECT_EQ(material.color.a, 1);
    EXPECT_NEAR(fader.blend, 81 * 0.05f, 1e-3);
}

TEST_F(UtilitiesTest, TheTrailerRunsInSlowMotionAndTheMenusLoadUndoesThat) {
    auto& trailer = make<StartTrailer>();
    trailer.Cam1 = Object::create("First");
    trailer.Cam2 = Object::create("Second").switchOff();
    play(38);
    EXPECT_EQ(timeScale(), 0.13f);
    play(1);
    EXPECT_TRUE(timeScale() == 1 && trailer.Cam2.isOn() && !trailer.Cam1.isOn());

    // The component must outlive the loads below, because it reacts to the arrival of Menu.
    // Loading Scene has to leave the pause as it is.
    make<PlayVideoAds>().object().keepAcrossScenes();
    world.addScene("Menu", [] {});
    world.addScene("Scene", [] {});
    setTimeScale(0);
    setAudioPaused(true);
    world.load("Scene");
    EXPECT_EQ(timeScale(), 0);
    world.load("Menu");
    EXPECT_TRUE(timeScale() == 1 && !isAudioPaused());
}

}  // namespace
