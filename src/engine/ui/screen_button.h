#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace engine {

/// Makes its object's ScreenImage a button: a finger that comes down on it and lifts on it runs `action`.
class ScreenButton : public Behaviour {
public:
    std::function<void()> action;

    void onFrame() override;

private:
    void onDisable() override { finger_ = -1; }

    int finger_ = -1;
};

}  // namespace engine
