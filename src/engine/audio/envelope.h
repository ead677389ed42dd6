#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// How loud a sound is from moment to moment: the loudest sample of each short stretch of it, in full scale.
/// It lets the mixer tell how loud sounds get together without reading their samples every frame.
class Envelope {
public:
    static constexpr double stretch = 0.05;

    Envelope() = default;
    explicit Envelope(const SoundData& data);

    float seconds() const { return seconds_; }
    /// The loudest sample within `margin` seconds either side of `at`. A loop wraps round; past the end it is silent.
    float loudestNear(double at, double margin, bool loops) const;

private:
    std::vector<float> peaks_;
    float seconds_ = 0;
};

}  // namespace engine
