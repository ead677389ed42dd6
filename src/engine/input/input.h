#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/reserved.h"
#include "engine/input/touch.h"
#include "engine/scene/system.h"

namespace engine {

/// Where a host, a test or a tool feeds fingers in. What is fed between two frames shows in the next one; a tap shorter
/// than a frame shows as `began` in that frame and `ended` in the one after.
class Input : public System {
public:
    /// The feeder's own number for a finger. Negative ones are taken by the keyboard and mouse.
    using Source = std::int64_t;

    /// Positions are pixels from the lower left.
    void fingerDown(Source source, Vec2 position);
    void fingerMove(Source source, Vec2 position);
    void fingerUp(Source source);
    void fingerCancel(Source source);
    void tap(Vec2 position, Source source = 0) {
        fingerDown(source, position);
        fingerUp(source);
    }
    void cancelAllFingers();

    void setTilt(Vec3 acceleration) { tilt_ = acceleration; }
    /// 1280 by 720 until it is set. An empty size, as of a minimised window, is ignored.
    void setScreen(Vec2 size) { setScreen(size, {0, 0, size.x, size.y}); }
    void setScreen(Vec2 size, Rect safe);

    /// While something covers the screen (an open list, an advert) `touches()` does not show new fingers, and cancels
    /// those that were down. A cover reads the fingers that come down while it is the topmost one from
    /// `coveredTouches`, so one that opens over another takes them all. Covers nest, and may be lifted in any order.
    using CoverId = int;
    CoverId cover();
    void uncover(CoverId id) { std::erase(covers_, id); }
    bool isCovered() const { return !covers_.empty(); }
    bool isTopmost(CoverId id) const { return isCovered() && covers_.back() == id; }
    std::span<const Touch> coveredTouches(CoverId id) const;

    /// Whether the keyboard and mouse, rather than a touch screen, were used last.
    bool keyboardInUse = false;
    /// Where the free mouse pointer hovers.
    std::optional<Vec2> pointer;
    /// Movement of the captured mouse, in pixels with y upwards. Pads read the frame's sum.
    void moveCapturedMouse(Vec2 movement) { pendingMouseMovement_ += movement; }
    Vec2 capturedMouseMovement() const { return mouseMovement_; }

    void beginFrame() override;

private:
    friend std::span<const Touch> touches();
    friend Vec3 tilt();
    friend Vec2 screenSize();
    friend Rect safeArea();

    struct Finger {
        Source source = 0;
        Touch touch;     ///< As last shown.
        Vec2 latest{0};  ///< As last fed.
        bool shown = false, lifted = false, cancelled = false;
        CoverId cover = 0;  ///< The topmost cover when it came down, or 0.
    };

    Finger* heldFinger(Source source);
    int freeFingerId() const;
    void advance(Finger& finger);
    int countTap(Vec2 position);

    std::vector<Finger> fingers_ = reserved<Finger>(32);
    std::vector<Touch> touches_ = reserved<Touch>(32);
    std::vector<Touch> coveredTouches_ = reserved<Touch>(32);  ///< In the order of their covers,
    std::vector<CoverId> coveredBy_ = reserved<CoverId>(32);   ///< which are these.
    Vec2 pendingMouseMovement_{0}, mouseMovement_{0};
    Vec3 tilt_{0};
    Vec2 size_{1280, 720};
    Rect safe_{0, 0, 1280, 720};
    std::vector<CoverId> covers_ = reserved<CoverId>(8);  ///< The topmost last.
    CoverId lastCover_ = 0;
    Vec2 lastTapPosition_{0};
    double lastTapTime_ = -1;
    int tapsInARow_ = 0;
};

Input& input();

}  // namespace engine
