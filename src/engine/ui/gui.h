#pragma once

#include "engine/ui/screen_element.h"

/// The immediate-mode GUI, for use in `onGui`. Its rectangles are pixels from the upper left, and it is drawn on top.
namespace engine::gui {

struct Style {
    Plate plate;
    /// In pixels. For a thumb, 0 means as wide as the slider is high.
    float fixedWidth = 0;
    /// The share of the slider's height that is drawn.
    float thickness = 1;
};

struct Skin {
    Style horizontalSlider{{.fill = {1, 1, 1, 0.3f}, .radius = 1}, 0, 0.2f};
    Style horizontalSliderThumb{{.fill = {1, 1, 1, 1}, .radius = 1}};
    Typeface font = Typeface::plain;
};

Skin& skin();

void label(const Rect& rect, std::string_view text);
/// Draws a slider and returns its value, which follows a finger that came down on it.
float horizontalSlider(const Rect& rect, float value, float low, float high);

}  // namespace engine::gui
