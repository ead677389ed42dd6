#pragma once

#include "game/common/game.h"

/// Components on the player's side that play does not depend on.
namespace game {

/// Slows the whole game down.
class SlowMotion : public Behaviour {
public:
    void onStart() override { setTimeScale(0.4f); }
};

/// Logs on which side of the last finger's lift-off the next one comes down.
class SwipeScript : public Behaviour {
public:
    float fingerStartTime = 0;
    Vec2 fingerStartPos{0};
    bool isSwipe = false;
    float minSwipeDist = 50;  ///< Pixels.
    float maxSwipeTime = 3.5f;
    Object animationHolder;

    void onFrame() override;

private:
    void logSwipeTo(Vec2 position) const;
};

class SetRotationHead : public Behaviour {};
class FlashlightButton : public Behaviour {};
class PlayerHealthOwn : public Behaviour {};

class checkplayerPos : public Behaviour {
public:
    Object player;
};

class HealthBarStretch : public Behaviour {
public:
    float scaledWidth = 0, scaledHeight = 0;
    Rect defaultRect;
    Ref<ScreenPicture> gui;
};

}  // namespace game
