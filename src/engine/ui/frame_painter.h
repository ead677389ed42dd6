#pragma once

#include "engine/render/scene_painter.h"
#include "engine/ui/screen_painter.h"

namespace engine {

/// Draws whole frames into the current OpenGL ES 3 context, which must outlive it. It may outlive worlds.
class FramePainter {
public:
    /// The world and then the screen layer, at `screenSize()`. Returns the number of draw calls.
    int draw();

private:
    ScenePainter scene_;
    ScreenPainter screen_;
};

}  // namespace engine
