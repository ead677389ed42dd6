#pragma once

#include "engine/ui/gui.h"
#include "game/flow/lifetimes.h"

namespace game {

/// The look sensitivity in the settings, or the default if none has been chosen.
float storedSensitivity();

/// The look sensitivity in use. Its object outlives the scene.
class saveSensitivityData : public Behaviour {
public:
    float sliderValue = 0;

    void onStart() override;
};

class SaveSensitivityData : public SceneSurvivor {
public:
    static inline float sliderValue = 0;
};

/// The slider that sets the look sensitivity.
class SensitivitySlider : public Behaviour {
public:
    float hSliderValue = 0;
    gui::Style style, style1;  ///< The track and the thumb.
    Wire<saveSensitivityData> savedValue;

    void onStart() override;
    void onFrame() override { savedValue->sliderValue = hSliderValue; }
    void onGui() override;
};

}  // namespace game
