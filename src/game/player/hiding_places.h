#pragma once

#include "game/common/touch_button.h"

namespace game {

class EnemyAIMorvid;
class soundEffects;

/// The button that takes the player into a bed's or a coffin's fixed view, and out again.
class HideButton : public TouchEndButton {
public:
    /// What differs from one hiding place to the next.
    struct Place {
        float viewYaw, exitYaw;
        bool EnemyAIMorvid::*inKindOfPlace;
        bool EnemyAIMorvid::*inThisPlace;
        void (soundEffects::*hideSound)() const;
        void (soundEffects::*leaveSound)() const;
    };

    bool PlayerHiding = false;
    Wire<> player;
    Wire<> playerPosition;  ///< Where the player comes out.
    Wire<> underBedCam;
    Wire<EnemyAIMorvid> morvid;
    Wire<soundEffects> soundHolder;
    Wire<> joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder;
    Wire<> pickupButton, openDoorButton;
    Wire<> mittenRing;  ///< The ring at the centre of the view.
    Texture hideTexture, UnhideTexture;
    Wire<ScreenPicture> button;

    HideButton() = default;

    void onStart() override { PlayerHiding = false; }
    void onFrame() override;

protected:
    explicit HideButton(const Place& place) : place_(place) {}

private:
    virtual void showView(bool /*hiding*/) {}
    void onPress() override { PlayerHiding ? leave() : hide(); }
    void hide();
    void leave();
    void setHiding(bool hiding);

    Place place_{};
};

class UnderBedButton : public HideButton {
public:
    Wire<> underBed;  ///< The view.

protected:
    using HideButton::HideButton;

private:
    void showView(bool hiding) override { underBed.setOn(hiding); }
};

class InCoffinButton : public HideButton {
public:
    Wire<> inCoffin;                         ///< The view.
    Wire<> coffinLock;                       ///< The lid,
    float lockRotXNer = 0, lockRotXUpp = 0;  ///< and its angles when shut and when open.

protected:
    using HideButton::HideButton;

private:
    void showView(bool hiding) override;
};

// clang-format off
class bedButton : public UnderBedButton { public: bedButton(); };
class bedButton2 : public UnderBedButton { public: bedButton2(); };
class bedButton3 : public UnderBedButton { public: bedButton3(); };
class coffinButton : public InCoffinButton { public: coffinButton(); };
class coffinButtonBackyard : public InCoffinButton { public: coffinButtonBackyard(); };
// clang-format on

/// The view from under a bed: it turns to face her when she looks underneath.
class UnderBedEyes : public Behaviour {
public:
    bool lookAtMorvid = false;
    Wire<> morvid;
    float speed = 4;                  ///< Of that turn, in radians a second.
    Object playerStop;                ///< The view's camera,
    Ref<Behaviour> playerStopscript;  ///< and its look control.

    UnderBedEyes() = default;

    void onStart() override;
    void onFrame() override;

protected:
    UnderBedEyes(std::string_view cameraName, float startYaw) : cameraName_(cameraName), startYaw_(startYaw) {}

private:
    std::string_view cameraName_;
    float startYaw_ = 0;
};

// clang-format off
class bedEyes : public UnderBedEyes { public: bedEyes() : UnderBedEyes("BedCam1", -90) {} };
class bedEyes2 : public UnderBedEyes { public: bedEyes2() : UnderBedEyes("BedCam2", -90) {} };
class bedEyes3 : public UnderBedEyes { public: bedEyes3() : UnderBedEyes("BedCam3", 270) {} };
// clang-format on

/// Marks the view from inside a coffin.
class coffinEyes : public Behaviour {};

}  // namespace game
