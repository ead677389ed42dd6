/*
 * Draws one frame, the scene first and the screen layer over it, and adds up their draw calls.
 */
#include "engine/ui/frame_painter.h"

#include "engine/input/touch.h"

namespace engine {

int FramePainter::draw() {
    const glm::ivec2 size = screenSize();
    const int sceneCalls = scene_.draw(size.x, size.y);
    return sceneCalls + screen_.draw();
}

}  // namespace engine
