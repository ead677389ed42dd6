#pragma once

#include "game/common/touch_button.h"

/// The two driving buttons. Each plays one drive, and a sensor at its end gives the buttons back.
namespace game {

class carFrontSensor;

class DriveButton : public TouchEndButton {
public:
    Wire<Animator> carAnimation;
    Wire<> outOffCarButton, optionButton;
    Wire<> engineOnSound;
    Wire<> CarHitTriggers;  ///< The volumes that run Morvid over.

protected:
    /// Takes the buttons away and plays the drive.
    void setOff(std::string_view clip, Object button, Object sound);
};

class forwardCar : public DriveButton {
public:
    Wire<> forwardButton;
    Wire<carFrontSensor> carSensorFront;
    Wire<> carForwardSound, backCrashSound;
    Wire<> escapeMusic, mainMusic;

private:
    void onPress() override;
};

class reverseCar : public DriveButton {
public:
    Wire<> reverseButton;
    Wire<> carReverseSound1, frontCrashSound, frontCrashSound2;
    bool reverse1Played = false;  ///< The car has left its parking place.

private:
    void onPress() override;
};

}  // namespace game
