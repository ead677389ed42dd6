/*
 * Bakes light into small scenes and reads the brightness back from a picture taken from above.
 * bakeAndDraw loads the scene, places the camera, bakes and then draws, in that order, since the
 * picture shows the baked result. lightAt reads only the red channel, which is enough for white
 * surfaces under white light. The last test draws nothing and compares encoded bytes.
 */
#include "engine/render/picture_test.h"
#include "engine/render/rooms.h"

namespace {

const Color white = rgb(0xffffff), dusk = rgb(0x303030);

/// Seen from straight above.
class BakedLight : public PictureTest {
protected:
    void bakeAndDraw(std::function<void()> build) {
        load([build] {
            setAmbientLight(dusk);
            build();
        });
        camera.moveTo(at({0, 12, 0}, {90, 0, 0}));
        bake();
        draw();
    }
    static void slab(float fromX, float toX) {
        // The slab is 0.5 thick around -0.25, so its top is at height 0, where lightAt samples.
        block({(fromX + toX) / 2, -0.25f, 0}, {toX - fromX, 0.5f, 12}, white, Mobility::fixed);
    }
    float lightAt(float x, float z = 0) const { return colorAt({x, 0, z}).r; }
};

TEST_F(BakedLight, ATableCastsASoftShadow) {
    bakeAndDraw([] {
        slab(-8, 8);
        block({0, 2, 0}, {2, 0.2f, 6}, white, Mobility::fixed);
        // The light moves 2 across for each 1 down, so a table at height 2 throws its shadow 4 to
        // the side, from about x = 3 to x = 5.
        addLight({.kind = Light::Kind::moon, .direction = {2, -1, 0}, .color = white, .softness = 0.7f});
    });
    const float lit = lightAt(-4), shaded = lightAt(4);
    EXPECT_GT(lit, 160);
    EXPECT_LT(shaded, 70);
    EXPECT_GT(shaded, 30) << "ambient light keeps a shadow readable";
    // The upper edge at height 2.1 lands at 1 + 4.2 = 5.2, the middle of the soft border. The
    // tolerance accepts from 10 to 90 percent of the way between shaded and lit.
    EXPECT_NEAR(lightAt(5.2f), (lit + shaded) / 2, (lit - shaded) * 0.4f);
}

TEST_F(BakedLight, TwoSlabsMeetWithoutASeam) {
    bakeAndDraw([] {
        slab(-8, 0.37f);
        slab(0.37f, 8);
        addLight({.position = {-2, 2, 1}, .color = white});
    });
    // The samples lie 0.04 to either side of the join at 0.37, so a difference in brightness there
    // is the seam itself.
    for (float z = -4; z < 4; z += 0.7f) EXPECT_NEAR(lightAt(0.33f, z), lightAt(0.41f, z), 5) << z;
}

TEST_F(BakedLight, NoneLeaksThroughAWallOntoTheFloorOrAMovingThing) {
    bakeAndDraw([] {
        addRoom("lit", {{{-8, 0, -6}, {0, 6, 6}}});
        addRoom("dark", {{{0, 0, -6}, {8, 6, 6}}});
        // Both rooms are open at the top, so the camera at height 12 can look into them.
        addOpening({{-8, 5.9f, -6}, {0, 6.1f, 6}});
        addOpening({{0, 5.9f, -6}, {8, 6.1f, 6}});
        slab(-8, 8);
        block({0, 2.5f, 0}, {0.5f, 5, 12}, white, Mobility::fixed);
        addLight({.position = {-2, 2, 0}, .color = white});
        // Without Mobility::fixed these blocks count as moving things, and they must get the light
        // of their own side of the wall.
        for (float x : {-1, 1}) block({x, 0.3f, 2}, Vec3(0.6f), white);
    });
    EXPECT_GT(lightAt(-0.6f), 180);
    EXPECT_LT(lightAt(0.5f), 50);
    EXPECT_GT(colorAt({-1, 0.6f, 2}).r, 130);
    EXPECT_LT(colorAt({1, 0.6f, 2}).r, 60);
}

TEST_F(BakedLight, TheSameSceneGivesTheSameBytesAndTheCacheNoticesAChange) {
    load([] {
        slab(-4, 4);
        addLight({.position = {0, 2, 0}});
    });
    const auto folder = std::filesystem::path(testing::TempDir()) / fmt::format("bake-cache-{}", getpid());
    const auto baked = [&] { return encodeScenery(tools::bakeScenery(tools::draftLight, folder)); };
    const auto filesKept = [&] { return std::distance(std::filesystem::directory_iterator(folder), {}); };
    const BlobData first = baked();
    // Baked without a folder, so the bytes must not depend on whether a cache is in use.
    EXPECT_EQ(first, encodeScenery(tools::bakeScenery(tools::draftLight)));
    EXPECT_EQ(first, baked());
    // One file after two bakes means that the second found the entry of the first.
    EXPECT_EQ(filesKept(), 1);
    // The light is changed in the loaded stage, with no new load. The cache has to tell entries
    // apart by such contents, or the old bytes would come back.
    stage().setting.lights[0].intensity = 0.5f;
    EXPECT_NE(first, baked());
    std::filesystem::remove_all(folder);
}

}  // namespace
