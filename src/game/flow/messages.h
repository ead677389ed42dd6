#pragma once

#include "game/common/game.h"

namespace game {

/// A message that stays on the screen for five seconds.
class MorvidGoneText : public Behaviour {
public:
    bool textOnOff = false;  ///< Request; cleared when the message goes.
    float timer = 0;
    Wire<ScreenPicture> text;

    void onFrame() override;
};

/// A text that sinks slowly for three seconds and then switches itself off.
class SinkingText : public Behaviour {
public:
    bool travelDown = false;
    float timer = 3;

    void onStart() override;
    void onFrame() override;

protected:
    explicit SinkingText(float startHeight) : startHeight_(startHeight) {}

private:
    void setHeight(float height);

    float startHeight_;
};

class TextInactivate : public SinkingText {
public:
    static constexpr float startHeight = 14.15f;
    TextInactivate() : SinkingText(startHeight) {}
};

class TextInactive2 : public SinkingText {
public:
    static constexpr float startHeight = 14.27f;
    TextInactive2() : SinkingText(startHeight) {}
};

/// Shows a hint the first time that the player walks in.
class NeedToGetOuttrigger : public Behaviour {
public:
    Wire<TextInactivate> needToGetOutText;

    void onTriggerEnter(const Contact& other) override;
};

}  // namespace game
