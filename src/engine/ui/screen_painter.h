#pragma once

#include <memory>

namespace engine {

/// Draws the screen layer over what the current OpenGL ES 3 context holds. The context must outlive it.
class ScreenPainter {
public:
    ScreenPainter();
    ~ScreenPainter();

    /// Returns the number of draw calls.
    int draw();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
