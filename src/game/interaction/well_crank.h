#pragma once

#include "game/common/touch_button.h"

namespace game {

/// The sound of the well's crank.
class vevarBrunnLjud : public Behaviour {
public:
    bool PlayerVevar = false;  ///< The player is cranking.
    bool soundPlaying = false;
    Sound vevLjud;
    Ref<AudioSource> audioSource;

    /// Start and stop cranking.
    void vevar();
    void vevarInte();

    void onStart() override { audioSource = object(); }
    void onFrame() override;
};

/// Turns the well's crank ("vev") while the player looks at it and holds its button.
class playerVevar : public Behaviour {
public:
    static constexpr float reach = 4;

    int layerMask = 256;  ///< The layers to ignore; turned into the layers to hit at the start.
    bool playerHoldButton = false;
    bool playerTaken = false;
    bool vevInPlace = false;  ///< The crank has been fitted.
    bool noMoreVev = false;   ///< The bucket is up.
    Wire<> brunnsVevButton, doorRay, rope, winch;
    Wire<vevarBrunnLjud> brunnsLjud;

    void onStart() override { layerMask = ~layerMask; }
    void onFrame() override;

private:
    void wind(Object crank);
    void letGo();
};

/// The crank's hold button.
class vevaBrunnsVev : public HoldButton {
public:
    Wire<playerVevar> brunnsVevScriptHolder;
    Wire<vevarBrunnLjud> brunnsLjud;

private:
    void onHold(bool held) override;
};

}  // namespace game
