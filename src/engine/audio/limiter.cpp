#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Limiter::gain(Vec2 loudestAtEars, float seconds) {
    const float loudest = std::max(loudestAtEars.x, loudestAtEars.y);
    const float fits = loudest > ceiling ? ceiling / loudest : 1;
    // Down at once, since the stack is heard as soon as it starts; back up gently, so that the mix does not pump.
    gain_ = std::min(fits, gain_ + recovery * seconds);
    return gain_;
}

Vec2 earShares(Vec3 direction) {
    // An equal-power pan, and a margin for devices that pan a little more steeply.
    constexpr float margin = 0.06f;
    const float right = glm::clamp(direction.x, -1.0f, 1.0f);
    const auto share = [](float toward) { return std::min(1.0f, std::sin((toward + 1) * pi / 4) + margin); };
    return {share(-right), share(right)};
}

}  // namespace engine
