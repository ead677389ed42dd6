#pragma once

#include "game/common/game.h"

namespace game {

/// The blood on the screen: one overlay each for being trapped, hit and bitten. Each fades by itself.
class playerInBeartrap : public Behaviour {
public:
    Wire<ScreenPicture> bloodScreen, bloodScreenHit, bloodScreenBiten;
    Wire<> bloodScreenTexture, bloodScreenHitTexture, bloodScreenBitenTexture;  ///< Switched with them.
    bool bloodON = false, bloodHitON = false, bloodBitenON = false;

    void playerStuck();
    void playerHit();
    void playerBiten();

    void onFrame() override;
};

}  // namespace game
