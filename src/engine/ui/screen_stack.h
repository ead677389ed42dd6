#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/screen_element.h"

namespace engine {

/// Keeps the elements on its object's children apart: those that are on stand in a row, oldest first.
class ScreenStack : public Behaviour {
public:
    Vec2 first{0}, step{0};  ///< Layout offsets.

    void onGui() override {
        Vec2 offset = first;
        for (const Object& child : object().children()) {
            auto* element = child.isOn() ? child.get<ScreenElement>() : nullptr;
            if (element && element->isEnabled()) element->layout.offset = std::exchange(offset, offset + step);
        }
    }
};

}  // namespace engine
