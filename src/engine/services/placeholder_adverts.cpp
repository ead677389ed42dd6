/*
 * Builds placeholder adverts from ordinary screen elements. A banner is one card with a TapWatcher
 * on it. A full-screen advert is a tree of cards under one Cover, which takes the touches, keeps
 * the time scale at zero, fills the progress bar of a video and runs the callbacks. Closing it
 * restores the time scale, then calls closed, then destroys the tree.
 */
#include "engine/services/placeholder_adverts.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_image.h"
#include "engine/ui/screen_layer.h"
#include "engine/ui/screen_text.h"

namespace engine {
namespace {

constexpr int bannerDepth = ScreenLayer::guiDepth + 10, coverDepth = bannerDepth + 10;
constexpr Plate card{.fill = rgb(0x262c36), .border = rgb(0x6b7686), .radius = 0.012f};

bool endsOn(const Touch& touch, Object object) {
    return touch.phase == TouchPhase::ended && Ref<ScreenElement>(object)->hitTest(touch.position);
}

class TapWatcher : public Behaviour {
public:
    // Called without a check, so it has to be set before a touch can end on the object.
    std::function<void()> tapped;

    void onFrame() override {
        for (const Touch& touch : touches())
            if (endsOn(touch, object())) tapped();
    }
};

ScreenText& addCard(Object object, std::string_view text, const Layout& layout, int depth) {
    auto& element = object.add<ScreenText>();
    element.layout = layout;
    element.depth = depth;
    element.plate = card;
    element.style = {.size = 0.04f, .shadow = false};
    element.setText(text);
    return element;
}

class Cover : public Behaviour {
public:
    FullScreenPlaceholder events;
    Object body, close;
    Ref<ScreenImage> progress;

    void onFrame() override {
        if (events.watched) playVideo();
        for (const Touch& touch : input().coveredTouches(cover_)) {
            // The object is destroyed by finish, so the remaining touches of this frame are
            // dropped.
            if (endsOn(touch, close)) return finish();
            if (endsOn(touch, body) && events.tapped) events.tapped();
        }
    }

    /// After every other step: whatever time scale the game sets meanwhile is the one that it gets back.
    void onGui() override {
        // At zero there is nothing new to remember. If the game sets 0.5 while the cover is up,
        // 0.5 is stored here and the scale goes back to zero; a game that was already at zero gets
        // zero back.
        if (timeScale() == 0) return;
        gameTimeScale_ = timeScale();
        setTimeScale(0);
    }

private:
    void onEnable() override { cover_ = input().cover(); }
    void onDisable() override { input().uncover(cover_); }

    void playVideo() {
        // Game time stands still under the cover, so the bar runs on unscaled time: a frame of
        // 0.02 seconds adds 0.02 / 5 = 0.004.
        progress->setFillAmount(progress->fillAmount() + unscaledFrameTime() / FullScreenPlaceholder::videoSeconds);
        // Emptied before the call, so that it runs once and onFrame no longer comes here.
        if (progress->fillAmount() == 1) std::exchange(events.watched, {})();
    }

    void finish() {
        // A scale other than zero has been set since the last onGui, and it stands.
        if (timeScale() == 0) setTimeScale(gameTimeScale_);
        if (events.closed) events.closed();
        object().switchOff().destroy();
    }

    float gameTimeScale_ = 0;
    Input::CoverId cover_ = 0;
};

}  // namespace

Object showPlaceholderBanner(Vec2 size, BannerPosition position, std::function<void()> tapped) {
    constexpr float pointsToAScreenHeight = 720;
    // A size of 360 by 90 points becomes 0.5 by 0.125 of the screen height, and the offset of half
    // that height, 0.0625, keeps the whole banner on the screen.
    const Vec2 extent = size / pointsToAScreenHeight;
    const Layout layout = position == BannerPosition::top ? Layout{anchor::top, {0, -extent.y / 2}, extent}
                                                          : Layout{anchor::bottom, {0, extent.y / 2}, extent};
    const Object banner = Object::create("AdBanner");
    banner.keepAcrossScenes();
    addCard(banner, "A placeholder advert", layout, bannerDepth).catchesFingers = true;
    watchForTaps(banner, std::move(tapped));
    return banner;
}

void showPlaceholder(FullScreenPlaceholder placeholder) {
    const Object root = Object::create("AdFullScreen");
    root.keepAcrossScenes();
    addCard(root, "", Layout::fullScreen(), coverDepth).plate = {.fill = rgb(0x101318)};

    auto& cover = root.add<Cover>();
    cover.body = root.addChild("AdBody");
    addCard(cover.body, placeholder.watched ? "A placeholder video advert" : "A placeholder advert",
            {.offset = {0, 0.08f}, .size = {1, 0.5f}}, coverDepth + 1);
    cover.close = root.addChild("AdClose");
    addCard(cover.close, "Close", {.offset = {0, -0.33f}, .size = {0.4f, 0.12f}}, coverDepth + 1);

    cover.progress = root.addChild("AdProgress").add<ScreenImage>();
    cover.progress->layout = {.offset = {0, -0.2f}, .size = {1, 0.012f}};
    cover.progress->depth = coverDepth + 1;
    cover.progress->plate.fill = card.border;
    cover.progress->setFillAmount(0);
    // Moved last, because the choice of text above still reads placeholder.watched.
    cover.events = std::move(placeholder);
}

bool isPlaceholderShowing() { return bool(findComponent<Cover>()); }

Texture placeholderPicture() {
    return Texture::declare("placeholder advert", [] { return PictureData{1, 1, {toPixel(card.border)}}; });
}

void watchForTaps(Object object, std::function<void()> tapped) { object.add<TapWatcher>().tapped = std::move(tapped); }

}  // namespace engine
