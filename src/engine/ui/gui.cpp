/*
 * Draws immediate-mode labels and sliders by adding to the screen layer's draw list, which is
 * emptied at the end of each frame, so a control shows only in frames that call it. Callers'
 * rectangles count from the upper left and are flipped once on entry. Which finger drags which
 * slider is kept in the screen layer between frames, since a slider has no object of its own.
 */
#include "engine/ui/gui.h"

#include "engine/input/touch.h"
#include "engine/ui/screen_layer.h"

namespace engine::gui {
namespace {

const DrawList::Pen pen{ScreenLayer::guiDepth, {}};

// On a screen 1000 high, a y of 100 and a height of 50 give 1000 - 100 - 50 = 850.
Rect fromLowerLeft(const Rect& rect) {
    return {rect.x, screenSize().y - rect.y - rect.height, rect.width, rect.height};
}

void drawBar(Rect rect, const Style& style) {
    // Keeps the thinner bar centred: at height 50 and thickness 0.2 it moves up by 20 and is 10
    // high.
    rect.y += rect.height * (1 - style.thickness) / 2;
    rect.height *= style.thickness;
    screenLayer().guiDrawing.addPlate(pen, rect, style.plate);
}

/// The touch that drags the slider at `track`, or null.
const Touch* draggingTouch(const Rect& track) {
    ScreenLayer& layer = screenLayer();
    const float slack = track.height * 0.6f;  // A slider is thinner than a fingertip.
    const Rect reach{track.x - slack, track.y - slack, track.width + 2 * slack, track.height + 2 * slack};
    for (const Touch& touch : touches()) {
        if (touch.phase == TouchPhase::began && reach.contains(touch.position)) {
            layer.sliderFinger = touch.fingerId;
            layer.draggedSlider = track;
        }
        // A slider is known by its rectangle alone, so one that moves during a drag stops
        // following its finger.
        if (touch.fingerId != layer.sliderFinger || layer.draggedSlider != track) continue;
        if (touch.isOver() || (touch.phase == TouchPhase::began && !reach.contains(touch.position)))
            layer.sliderFinger = -1;
        // A touch that ended still counts, so that the position of the lift sets the final value.
        if (touch.phase == TouchPhase::ended || layer.sliderFinger >= 0) return &touch;
    }
    return nullptr;
}

}  // namespace

Skin& skin() { return screenLayer().skin; }

void label(const Rect& rect, std::string_view text) {
    const TextStyle style{.face = skin().font, .size = 14 / layoutUnit(), .align = Align::left};
    screenLayer().guiDrawing.addText(pen, fromLowerLeft(rect), text, style);
}

float horizontalSlider(const Rect& rect, float value, float low, float high) {
    const Rect track = fromLowerLeft(rect);
    const Style& thumb = skin().horizontalSliderThumb;
    const float thumbWidth = thumb.fixedWidth > 0 ? thumb.fixedWidth : track.height;
    const float travel = track.width - thumbWidth;

    value = glm::clamp(value, low, high);
    // Puts the thumb's centre under the finger: with a track from 0 to 200 and a thumb of 20, a
    // finger at 100 gives 90 / 180, the middle.
    if (const Touch* touch = draggingTouch(track); touch && travel > 0)
        value = blend(low, high, (touch->position.x - track.x - thumbWidth / 2) / travel);

    const float share = high > low ? (value - low) / (high - low) : 0;
    drawBar(track, skin().horizontalSlider);
    drawBar({track.x + share * travel, track.y, thumbWidth, track.height}, thumb);
    return value;
}

}  // namespace engine::gui
