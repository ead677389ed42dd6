/*
 * Times each frame of a run and boils the times down to named figures. A frame is simulated, drawn
 * and finished as one timed piece of work, and its times are kept only from the third frame in the
 * house onwards. After every eighth kept frame the yardstick is drawn and timed in the same way,
 * which gives a floor to compare with. The report can be asked for at any point, since it changes
 * nothing.
 */
#include "playtest/profiler.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "engine/render/camera.h"
#include "engine/render/rooms.h"
#include "engine/scene/world.h"
#include "playtest/allocations.h"
#include "playtest/pictures.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

// Set during static initialisation, so the time to the first frame includes the start of the
// program.
const Clock::time_point launch = Clock::now();
/// The floor is measured all through the run, so that it meets the same load as the frames.
constexpr std::size_t framesPerFloor = 8;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The values are taken as a copy, so sorting leaves the recorded order alone.
double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    // The index is rounded down with no blending between neighbours: the 0.99 share of 200 values
    // is index 197. No values give 0.
    return values.empty() ? 0 : values[std::size_t(double(values.size() - 1) * share)];
}

}  // namespace

void Profiler::Times::add(const std::function<void()>& work) {
    const auto start = Clock::now();
    const std::clock_t processorStart = std::clock();
    work();
    wall.push_back(secondsSince(start) * 1000);
    processor.push_back(double(std::clock() - processorStart) * 1000 / CLOCKS_PER_SEC);
}

void Profiler::measure(const std::function<void()>& simulate) {
    const std::uint64_t madeBefore = world().thingsMade();
    std::uint64_t allocations = 0;
    int drawCalls = 0;
    frames_.add([&] {
        // Counted inside the timed work, so the growth of the lists of times is not charged to the
        // frame.
        const std::uint64_t before = allocationCount();
        simulate();
        drawCalls = pictures_.draw();
        pictures_.finish();
        allocations = allocationCount() - before;
    });
    mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
    // Zero means that no frame has been timed yet.
    if (firstFrameSeconds_ == 0) firstFrameSeconds_ = secondsSince(launch);

    // Loading the house takes two frames: the one that builds it, and the one with every first step.
    framesInHouse_ = sceneName() == "Scene" ? framesInHouse_ + 1 : 0;
    if (framesInHouse_ <= 2) {
        // houseLoadFrames_ is not reset on leaving the house, so only the first two loading frames
        // of the run add to the load time. Those of a later load are dropped from the lists
        // without being added.
        if (framesInHouse_ > 0 && houseLoadFrames_++ < 2) houseLoadSeconds_ += frames_.wall.back() / 1000;
        frames_.wall.pop_back();
        frames_.processor.pop_back();
        return;
    }
    // An unchanged count means that the frame created nothing; allocations are summed for such
    // frames alone.
    if (world().thingsMade() == madeBefore) {
        ++quietFrames_;
        quietAllocations_ += allocations;
        allocatingFrames_ += allocations > 0;
    }
    if (const Camera* camera = drawingCamera(); camera && options().verbose) {
        fmt::print("frame {:.1f} ms, {:.1f} on all threads, {} calls, {} allocations, in '{}' at {} facing {:.0f}\n",
                   frames_.wall.back(), frames_.processor.back(), drawCalls, allocations,
                   roomNameAt(camera->object().position()), describe(camera->object().position()),
                   camera->object().angles().y);
    }
    // Loading frames have returned by now, so the size has just grown and each multiple of eight
    // is met once.
    if (frames_.wall.size() % framesPerFloor != 0) return;
    floors_.add([&] {
        yardstick_.draw();
        pictures_.finish();
    });
}

std::map<std::string, std::string> Profiler::report() const {
    // Linux gives ru_maxrss in KiB, hence the division by 1024 for MiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The quiet frame count is raised to at least 1 as a divisor, so a run without any reports 0
    // allocations per frame.
    const std::pair<const char*, double> figures[] = {
        {"frame_ms_p50", percentile(frames_.wall, 0.5)},
        {"frame_ms_p99", percentile(frames_.wall, 0.99)},
        {"floor_ms", percentile(floors_.wall, 0.5)},
        {"frame_cpu_ms_p50", percentile(frames_.processor, 0.5)},
        {"frame_cpu_ms_p99", percentile(frames_.processor, 0.99)},
        {"floor_cpu_ms", percentile(floors_.processor, 0.5)},
        {"draw_calls_max", mostDrawCalls_},
        {"allocations_per_frame", double(quietAllocations_) / double(std::max<std::uint64_t>(quietFrames_, 1))},
        {"quiet_frames", double(quietFrames_)},
        {"quiet_frames_that_allocate", double(allocatingFrames_)},
        {"peak_rss_mib", double(usage.ru_maxrss) / 1024},
        {"first_frame_s", firstFrameSeconds_},
        {"house_first_frame_s", houseLoadSeconds_}};
    std::map<std::string, std::string> report;
    // Five significant digits are kept: 16.66667 becomes "16.667".
    for (const auto& [name, value] : figures) report[name] = fmt::format("{:.5g}", value);
    return report;
}

}  // namespace playtest
