#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// How loud a sound is from moment to moment: the loudest sample of each short stretch of it, in full scale.
/// It lets the mixer tell how loud sounds get together without reading their samples every frame.
class Envelope {
public:
    static constexpr double stretch = 0.02;

    Envelope() = default;
    explicit Envelope(const SoundData& data);

    float seconds() const { return seconds_; }
    /// The loudest sample from `from` to `to` seconds in. A loop wraps round; before and after the sound it is silent.
    float loudestBetween(double from, double to, bool loops) const;

private:
    std::vector<float> peaks_;
    float seconds_ = 0;
};

}  // namespace engine
