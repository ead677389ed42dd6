/*
 * Collects what is fed about fingers between frames and turns it into one steady list of touches
 * per frame. The feeding methods only record positions and flags in fingers_; beginFrame then
 * drops finished fingers, advances the rest by one phase and sorts them into open touches and
 * those that belong to a cover. Readers so see the same touches throughout a frame, whatever is
 * fed meanwhile.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double tapSeconds = 0.3;
constexpr float tapReach = 0.06f;  // Screen heights.

}  // namespace

Input& input() { return world().system<Input>(); }

std::span<const Touch> touches() { return input().touches_; }
Vec3 tilt() { return input().tilt_; }
Vec2 screenSize() { return input().size_; }
Rect safeArea() { return input().safe_; }

void Input::fingerDown(Source source, Vec2 position) {
    // Keeps at most one unlifted finger per source, which heldFinger relies on.
    fingerCancel(source);
    fingers_.push_back({.source = source,
                        .touch = {.fingerId = freeFingerId(), .position = position},
                        .latest = position,
                        .cover = isCovered() ? covers_.back() : 0});
}

void Input::fingerMove(Source source, Vec2 position) {
    if (Finger* finger = heldFinger(source)) finger->latest = position;
}

void Input::fingerUp(Source source) {
    if (Finger* finger = heldFinger(source)) finger->lifted = true;
}

void Input::fingerCancel(Source source) {
    if (Finger* finger = heldFinger(source)) finger->lifted = finger->cancelled = true;
}

void Input::cancelAllFingers() {
    // A finger already lifted keeps its normal end, whereas cover() cancels even that one.
    for (Finger& finger : fingers_)
        if (!finger.lifted) finger.lifted = finger.cancelled = true;
}

void Input::setScreen(Vec2 size, Rect safe) {
    if (size.x < 1 || size.y < 1) return;
    size_ = size;
    safe_ = safe;
    setViewSize(size);
}

Input::CoverId Input::cover() {
    for (Finger& finger : fingers_) finger.lifted = finger.cancelled = true;
    // Ids start at 1, which leaves 0 to mean that there was no cover.
    covers_.push_back(++lastCover_);
    return lastCover_;
}

std::span<const Touch> Input::coveredTouches(CoverId id) const {
    // coveredBy_ is sorted and runs parallel to coveredTouches_, so a range in one is a range in
    // the other. With {1, 1, 3}, id 3 gives one touch at offset 2.
    const auto [from, to] = std::equal_range(coveredBy_.begin(), coveredBy_.end(), id);
    return std::span(coveredTouches_).subspan(std::size_t(from - coveredBy_.begin()), std::size_t(to - from));
}

void Input::beginFrame() {
    mouseMovement_ = std::exchange(pendingMouseMovement_, Vec2(0));
    // A finger that was cancelled before anything saw it never happened.
    std::erase_if(fingers_,
                  [](const Finger& finger) { return finger.shown ? finger.touch.isOver() : finger.cancelled; });
    touches_.clear();
    coveredTouches_.clear();
    coveredBy_.clear();
    for (Finger& finger : fingers_) {
        advance(finger);
        if (finger.cover == 0) {
            touches_.push_back(finger.touch);
            continue;
        }
        // The upper bound puts a touch behind the older ones of its cover. The index is used
        // before the second insert makes `place` invalid.
        const auto place = std::upper_bound(coveredBy_.begin(), coveredBy_.end(), finger.cover);
        coveredTouches_.insert(coveredTouches_.begin() + (place - coveredBy_.begin()), finger.touch);
        coveredBy_.insert(place, finger.cover);
    }
}

void Input::advance(Finger& finger) {
    Touch& touch = finger.touch;
    // The first frame shows the finger where it came down, even if it has moved since. Down at x
    // 100 and moved to 130, it begins at 100 and moves by 30 in the next frame.
    if (!std::exchange(finger.shown, true)) {
        touch.tapCount = countTap(touch.position);
        return;
    }
    touch.movement = finger.latest - touch.position;
    touch.position = finger.latest;
    if (finger.lifted) {
        touch.phase = finger.cancelled ? TouchPhase::cancelled : TouchPhase::ended;
    } else {
        touch.phase = touch.movement == Vec2(0) ? TouchPhase::resting : TouchPhase::moved;
    }
}

// Each tap is compared with the one just before it, not with the first of the row. On a screen 720
// pixels high they must be less than 43.2 pixels apart.
int Input::countTap(Vec2 position) {
    const bool again =
        realTime() - lastTapTime_ < tapSeconds && distance(position, lastTapPosition_) < tapReach * size_.y;
    lastTapTime_ = realTime();
    lastTapPosition_ = position;
    return tapsInARow_ = again ? tapsInARow_ + 1 : 1;
}

Input::Finger* Input::heldFinger(Source source) {
    for (Finger& finger : fingers_)
        if (finger.source == source && !finger.lifted) return &finger;
    return nullptr;
}

int Input::freeFingerId() const {
    int id = 0;
    // A lifted finger holds its id until its end has been shown, so no two touches that are still
    // going on share one. With 0 and 2 held, the next is 1.
    const auto holdsId = [&](const Finger& finger) { return finger.touch.fingerId == id && !finger.touch.isOver(); };
    while (std::any_of(fingers_.begin(), fingers_.end(), holdsId)) ++id;
    return id;
}

}  // namespace engine
