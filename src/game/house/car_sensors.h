#pragma once

#include "game/common/hint_timer.h"

/// The volumes at the two ends of the garage, which catch the car at the end of a drive.
namespace game {

class checkTheCar;

class CarSensor : public Behaviour {
public:
    Wire<checkTheCar> gameController;
    Wire<> forwardButton, ReverseButton, outOffCarButton, optionButton;
    Wire<Animator> headAnim;  ///< The driver's head.
    Wire<> engineOnSound, crashSound;
    Wire<> CarHitTriggers;

protected:
    void noteEnd(bool atFront);
    /// The jolt, and the sounds of it.
    void crash(std::string_view headClip, Object driveSound, Object impactSound);
    void offerDrive(bool forward);
};

class carBackSensor : public CarSensor {
public:
    Wire<> carReverseSound1;
    Wire<RigidBody> baklucka;   ///< The boot lid.
    bool bakluckaLoss = false;  ///< It has come off.

    void onTriggerEnter(const Contact& body) override;
};

/// At the garage door, and the brick wall behind it. Two rams crack the wall and the third goes through.
class carFrontSensor : public CarSensor, public HintTimer {
public:
    bool garagedoorOpen = false;
    float hitGaragedoorCounter = 0;  ///< Rams on the wall so far.
    Wire<Renderer> brickWallStart;
    Wire<> brickWallBroken;
    Texture brokenTextureMin, brokenTextureMax;
    Wire<> dust1, dust2;
    Wire<> camInCar, escapeCam, escapeCamNoMorvid;
    Wire<> morvid;
    Wire<> carForwardSound;
    Wire<> crashSoundPort;  ///< Into the shut garage door.
    Wire<> shouldOpenDoorFirstText;
    bool textShown = false;

    void onFrame() override {
        if (hintTimeIsUp()) shouldOpenDoorFirstText.switchOff();
    }
    void onTriggerEnter(const Contact& body) override;

private:
    Sequence bounceOffDoor();
    Sequence ramWall();
    void breakOut();
};

}  // namespace game
