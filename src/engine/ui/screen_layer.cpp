/*
 * Gathers a frame's drawing: the GUI's list replaces the old contents, elements are added, and
 * sorting comes last.
 */
#include "engine/ui/screen_layer.h"

#include "engine/scene/world.h"

namespace engine {

ScreenLayer& screenLayer() { return world().system<ScreenLayer>(); }

void ScreenLayer::draw(DrawList& list) const {
    list = guiDrawing;
    for (const ScreenElement* element : shown) element->draw(list);
    list.sort();
}

}  // namespace engine
