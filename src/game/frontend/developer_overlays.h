#pragma once

#include "game/common/game.h"

namespace game {

/// Shows the mean frame rate in the ScreenText of its object.
class FPS : public Behaviour {
public:
    float updateInterval = 0.5f;
    float accum = 0;  ///< The sum of the frame rates since the last update.
    int frames = 0;
    float timeleft = 0;

    void onStart() override;
    void onFrame() override;
};

/// Measures the frame rate once, and shows it in a label at the upper right.
class TestFPS : public Behaviour {
public:
    int FramesPerSec = 0;
    float frequency = 1;  ///< How many seconds it measures for.
    std::string fps;

    void onStart() override { run(measure()); }
    void onGui() override;

private:
    Sequence measure();
};

/// Counts the markers below its object.
class OrbGizmo : public Behaviour {
public:
    void onStart() override { logTrace("Orb count: {}", object().children().size()); }

    /// For a tool that shows a scene to its authors: calls `drawIcon(name, position)` for each marker.
    template <class DrawIcon>
    void drawGizmos(DrawIcon&& drawIcon) const {
        if (!isEnabled()) return;
        for (const Object& marker : object().children()) drawIcon("particleGizmo.tif", marker.position());
    }
};

}  // namespace game
