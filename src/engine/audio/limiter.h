#pragma once

#include "engine/core/math.h"

namespace engine {

/// Turns the whole mix down, only as far and as long as it must, so that sounds that stack up never reach full scale
/// at either ear. No sound is mastered louder than the ceiling, so a lone one always passes untouched.
class Limiter {
public:
    static constexpr float ceiling = 0.97f;
    /// How fast the mix comes back up once a stack is over, in gain per second.
    static constexpr float recovery = 2;

    /// The share of each voice to let through this frame, given the loudest that the voices could reach at each ear.
    float gain(Vec2 loudestAtEars, float seconds);

private:
    float gain_ = 1;
};

/// The most of a sound from `direction` (in the listener's space, zero for inside the head) that reaches the left and
/// the right ear: above what the usual pan laws give, so that it holds on every device.
Vec2 earShares(Vec3 direction);

}  // namespace engine
