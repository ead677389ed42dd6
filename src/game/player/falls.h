#pragma once

#include "game/player/player_volume.h"

namespace game {

class backgroundSound;
class FPSControllerNEW;
class soundEffects;

/// The wind in the ears of a falling player.
class playerFallingSound : public Behaviour {
public:
    Sound fallWindSound;
    bool soundPlaying = false;  ///< The wind is wanted,
    bool fadingSound = false;   ///< and has not reached full strength yet.

    void playerFalling();
    void playerFallingNot() { soundPlaying = false; }

    void onFrame() override;
};

/// The mouth of a deadly drop: starts the fall timer.
class stratFallTimer : public PlayerVolume {
public:
    Wire<FPSControllerNEW> player;
    Wire<backgroundSound> Sound1, Sound2;  ///< The ambience above, and the one below.

protected:
    void onPlayer(bool inside) override;
};

/// The thump at the foot of a harmless drop. It sounds once, until it is switched on again.
class playerLandBR : public PlayerVolume {
public:
    Wire<soundEffects> soundHolder;

protected:
    void onPlayer(bool inside) override;
};

}  // namespace game
