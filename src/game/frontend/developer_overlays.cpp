/*
 * Holds two frame counters. FPS averages the rates of single frames and rewrites its text after
 * each interval. TestFPS takes one reading, frames divided by real seconds, and its label stays
 * empty until that is done.
 */
#include "game/frontend/developer_overlays.h"

#include "engine/input/touch.h"
#include "engine/ui/gui.h"
#include "engine/ui/screen_text.h"

namespace game {

void FPS::onStart() {
    timeleft = updateInterval;
    if (own<ScreenText>()) return;
    logTrace("The frame counter needs a ScreenText on its object.");
    setEnabled(false);
}

void FPS::onFrame() {
    if (frameTime() <= 0) return;  // A paused frame has no rate.
    timeleft -= frameTime();
    // Multiplying by the time scale cancels slow motion. Frames of 10 and 30 ms add 100 and 33.3,
    // a mean of 66.7, not the 50 that frames over time would give.
    accum += timeScale() / frameTime();
    ++frames;
    if (timeleft > 0) return;
    own<ScreenText>()->setText(fmt::format("{:.2f}", accum / float(frames)));
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}

Sequence TestFPS::measure() {
    const std::uint64_t firstFrame = frameCount();
    const double start = realTime();
    co_await seconds(frequency);
    if (realTime() <= start) co_return;
    FramesPerSec = int(std::lround(double(frameCount() - firstFrame) / (realTime() - start)));
    fps = fmt::format("{} fps", FramesPerSec);
}

void TestFPS::onGui() { gui::label({screenSize().x - 100, 10, 150, 20}, fps); }

}  // namespace game
