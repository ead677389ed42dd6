/*
 * Keeps the look sensitivity: both start-ups read the stored setting, and the slider then hands
 * its position each frame to the data component, whose object stays on across scenes.
 */
#include "game/player/sensitivity.h"

#include "engine/input/touch.h"
#include "game/common/stored_settings.h"

namespace game {

float storedSensitivity() {
    // Zero stands for no choice yet and gives 150; the slider's own range, 10 to 600, stays clear
    // of it.
    const int stored = settings().get(key::sensitivity);
    return stored != 0 ? float(stored) : 150;
}

void saveSensitivityData::onStart() {
    object().keepAcrossScenes();
    sliderValue = storedSensitivity();
}

void SensitivitySlider::onStart() {
    hSliderValue = storedSensitivity();
    if (settings().get(key::sensitivity) == 0) settings().set(key::sensitivity, int(hSliderValue));
}

void SensitivitySlider::onGui() {
    const Vec2 half = glm::floor(screenSize() / 2.0f);
    gui::skin().horizontalSlider = style;
    gui::skin().horizontalSliderThumb = style1;
    const Rect track{0.69f * half.x, half.y, 0.60732985f * half.x, 0.10240964f * half.y};
    hSliderValue = gui::horizontalSlider(track, hSliderValue, 10, 600);
    style1.fixedWidth = 0.06f * half.x;
}

}  // namespace game
