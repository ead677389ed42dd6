#pragma once

#include <cstdint>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    /// From `low` up to, but not including, `high`; `low` if that range is empty.
    int integer(int low, int high) { return high > low ? low + int(next() % std::uint64_t(high - low)) : low; }
    float real(float low = 0, float high = 1) { return low + (high - low) * (float(next() >> 40) / float(1 << 24)); }
    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_;
};

}  // namespace engine
