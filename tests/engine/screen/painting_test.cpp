/*
 * Paints controls into an offscreen picture of 400 by 200 pixels and measures the result. A test
 * sets up its controls, calls draw, and only then asks red or ink, since both read the picture
 * that the last draw brought back.
 */
#include "art/screen/fonts.h"
#include "engine/input/input.h"
#include "engine/render/offscreen.h"
#include "engine/ui/frame_painter.h"
#include "engine/ui/screen_image.h"
#include "engine/ui/screen_picture.h"
#include "engine/ui/screen_text.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class PaintingTest : public WorldTest {
protected:
    static constexpr int width = 400, height = 200;

    PaintingTest() { input().setScreen({width, height}); }

    int draw() {
        const int calls = painter.draw();
        picture = screen.read();
        return calls;
    }
    int red(int x, int y) const { return picture.pixels[std::size_t(y * width + x)].r; }

    /// The box round all that is bright.
    Rect ink() const {
        // Starts inside out, so that the first bright pixel sets all four sides. With nothing
        // bright the width and height come out negative.
        Vec2 low(width, height), high(0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (red(x, y) < 128) continue;
                low = glm::min(low, Vec2(x, y));
                // The far edge of a pixel is one further on, so a single bright pixel gives a box
                // of 1 by 1.
                high = glm::max(high, Vec2(x + 1, y + 1));
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Offscreen screen{width, height};
    FramePainter painter;
    PictureData picture;
};

TEST_F(PaintingTest, APictureIsAtFullStrengthAtOneHalf) {
    auto& shown = make<ScreenPicture>();
    shown.layout = Layout::fullScreen();
    shown.texture = Texture::declare("grey", [] { return PictureData{1, 1, {{200, 200, 200, 255}}}; });
    const std::pair<Color, int> cases[] = {{{0.5f, 0.5f, 0.5f, 0.5f}, 200},
                                           {{0.5f, 0.5f, 0.5f, 1}, 200},
                                           {{0.5f, 0.5f, 0.5f, 0.25f}, 100},
                                           {{0.25f, 0.5f, 0.5f, 0.5f}, 100},
                                           {{0.5f, 0.5f, 0.5f, 0}, 0}};
    for (const auto& [color, expected] : cases) {
        shown.color = color;
        draw();
        EXPECT_NEAR(red(200, 100), expected, 2);
    }
}

TEST_F(PaintingTest, AnImageIsFilledFromTheLeftAndDepthDecidesWhatIsInFront) {
    auto& cover = make<ScreenImage>();
    cover.setPixelRect({0, 0, width, 40});
    cover.plate.fill = rgb(0x000000);
    // The cover is made first, yet its depth puts it in front of the bar.
    cover.depth = 1;
    auto& bar = make<ScreenImage>();
    bar.setPixelRect({100, 20, 200, 50});
    bar.plate.fill = rgb(0xffffff);
    bar.setFillAmount(0.25f);
    draw();
    // A quarter of 200 is 50 pixels from the left. The bar spans 20 to 70 in height, and the cover
    // hides all below 40.
    EXPECT_EQ(ink(), (Rect{100, 40, 50, 30}));
    bar.setFillAmount(7);
    EXPECT_EQ(bar.fillAmount(), 1);
}

TEST_F(PaintingTest, TextIsCentredWrappedSharpAndOneDrawCall) {
    art::declareFonts();
    auto& text = make<ScreenText>();
    text.style.size = 0.9f;
    text.setText("H");
    draw();
    EXPECT_NEAR(ink().center().x, 200, 2);
    EXPECT_NEAR(ink().center().y, 100, 2);
    const int edge = int(ink().x);
    // Row 70 crosses the left stem of the H well away from its bar. Two pixels outside the edge
    // must be dark and one inside nearly white, so the edge is not blurred.
    EXPECT_LT(red(edge - 2, 70), 5);
    EXPECT_GT(red(edge + 1, 70), 250);

    text.style.size = 0.1f;
    text.setText("Morvid’s house has five doors and one way out");
    // One screen height is 200 pixels, which breaks the sentence into three lines of about 27
    // pixels each.
    text.layout.size = {1, 0};
    EXPECT_EQ(draw(), 1);
    EXPECT_LE(ink().width, 200);
    EXPECT_NEAR(ink().height, 3 * 27, 15);
}

}  // namespace
