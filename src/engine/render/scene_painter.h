#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

/// Draws the world into the current OpenGL ES 3 context, which must outlive it. It may outlive worlds.
class ScenePainter {
public:
    ScenePainter();
    ~ScenePainter();

    /// Fills the bound framebuffer, which needs a depth buffer, with what the drawing camera sees: black without one.
    /// It sets the viewport and the view size, and leaves depth test, culling, scissor and blending off and texture
    /// unit 0 active, ready for the screen layer. Returns the number of draw calls.
    int draw(int width, int height);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
