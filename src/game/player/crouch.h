/*
 * Toggles the player between two fixed postures, with PlayerHukarSig deciding which way the next
 * press goes.
 */
#pragma once

#include "game/common/touch_button.h"

namespace game {

class FPSControllerNEW;
class soundEffects;

/// The crouch button.
class playerCrawl : public TouchEndButton {
public:
    struct Posture {
        float height;      ///< Of the capsule.
        float headHeight;  ///< Above its centre.
    };
    // With the centre half a capsule above its foot, the head sits 1.38 + 0.786 = 2.166 up when
    // standing and 0.9 + 0.016 = 0.916 when crouched.
    static constexpr Posture standing{2.76f, 0.786f}, crouched{1.8f, 0.016f};

    bool PlayerHukarSig = false;  ///< The player is crouching.
    Wire<FPSControllerNEW> player;
    Wire<> playerHead;
    Wire<soundEffects> soundHolder;
    Texture standTexture, crouchTexture;
    Wire<ScreenPicture> button;

    void standUp();

    void onFrame() override;

private:
    void onPress() override { PlayerHukarSig ? standUp() : crouch(); }
    void crouch();
    void takePosture(const Posture& posture, bool crouching);
};

}  // namespace game
