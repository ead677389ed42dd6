#pragma once

#include "engine/ui/screen_element.h"

namespace engine {

/// A screen element whose `color` is at full strength at 0.5: an alpha of 0.5 or more shows it fully.
class ScreenPicture : public ScreenElement {
public:
    static constexpr float fullStrength = 0.5f;

    ScreenPicture() { color = {fullStrength, fullStrength, fullStrength, fullStrength}; }

    void draw(DrawList& list) const override;
};

}  // namespace engine
