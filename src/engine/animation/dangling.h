#pragma once

#include "engine/scene/scene.h"

namespace engine {

/// Lets its object hang straight down however its parent is tilted, with a little lag: hair, a rope's end.
class Dangling : public Behaviour {
public:
    void onFrame() override {
        constexpr float settlesPerSecond = 12;
        const Quat above = object().parent().rotation();
        const Vec3 up = above * axis::up;
        const Quat plumb = glm::conjugate(above) * Quat(up, axis::up) * above;
        object().setLocalRotation(blend(object().localRotation(), plumb, settlesPerSecond * frameTime()));
    }
};

}  // namespace engine
