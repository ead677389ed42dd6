#pragma once

#include "engine/input/touch.h"
#include "game/common/game.h"

/// The four styles of on-screen button. Each hit-tests the ScreenPicture of its own object.
///
///     class dropObjects : public TouchBeginButton {
///     public:
///         Wire<pickUp> handHolder;
///
///     private:
///         void onPress() override { handHolder->dropObject = true; }
///     };
///
/// A button with more to do in a frame overrides `onFrame` and calls its style's `onFrame` from there.
namespace game {

/// Whether the touch is in that phase and on the ScreenPicture of `object`.
bool isTouchOn(const Touch& touch, TouchPhase phase, Object object);

/// Acts once for each touch that is on it in the given phase.
template <TouchPhase phase>
class PhaseButton : public Behaviour {
public:
    void onFrame() override {
        for (const Touch& touch : touches())
            if (isTouchOn(touch, phase, object())) onPress();
    }

protected:
    virtual void onPress() = 0;
};
using TouchBeginButton = PhaseButton<TouchPhase::began>;
using TouchEndButton = PhaseButton<TouchPhase::ended>;

/// A touch that rests on it sets the hold, in every frame, and one that ends or is taken away on it clears the hold.
/// A finger that slides off and lifts elsewhere leaves the hold as it is.
class HoldButton : public Behaviour {
public:
    void onFrame() override;

protected:
    virtual void onHold(bool held) = 0;
};

/// Follows the first touch: shifts to the right and clicks when that comes over it, and acts when the last finger
/// has lifted. A first touch that is taken away cancels the press.
class PressReleaseButton : public Behaviour {
public:
    bool buttonPressed = false;  ///< The first touch is over the button.
    bool buttonsounds = false;   ///< The click of this press has been played.

    /// Where the button stands within its parent when it is not held.
    Vec3 restPosition() const { return {-0.28f, row_, 2}; }

    void onFrame() override;

protected:
    explicit PressReleaseButton(float row) : row_(row) {}
    virtual void playClick() = 0;
    virtual void onRelease() = 0;

private:
    void letGo();

    float row_;
};

}  // namespace game
