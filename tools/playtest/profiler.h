#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/yardstick.h"

namespace playtest {

class Pictures;

/// Draws and times every frame. It counts those in the house, once it has been loaded.
class Profiler {
public:
    explicit Profiler(Pictures& pictures) : pictures_(pictures) {}

    void measure(const std::function<void()>& simulate);
    /// The figures, as JSON values by name.
    std::map<std::string, std::string> report() const;

private:
    /// Milliseconds, by the clock and as the sum over all threads. The second holds up better on a busy machine.
    struct Times {
        std::vector<double> wall, processor;

        void add(const std::function<void()>& work);
    };

    Pictures& pictures_;
    engine::Yardstick yardstick_;
    Times frames_, floors_;
    double firstFrameSeconds_ = 0, houseLoadSeconds_ = 0;
    int framesInHouse_ = 0, houseLoadFrames_ = 0, mostDrawCalls_ = 0;
    std::uint64_t quietFrames_ = 0, quietAllocations_ = 0, allocatingFrames_ = 0;  ///< Quiet: nothing is created.
};

}  // namespace playtest
