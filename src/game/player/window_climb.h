#pragma once

#include "game/common/game.h"

namespace game {

class backgroundSound;
class EnemyAIMorvid;

/// The climb through the parlour window, out and in.
class PlayerWindowController : public Behaviour {
public:
    Wire<> player, crouchButton;
    Wire<EnemyAIMorvid> morvid;
    Wire<Animator> window;
    Wire<Animator> camIndoor, camOutdoor;  ///< Named after where they start.
    Wire<> PlayerOutPos, PlayerInPos;
    Wire<> holeCollider;                      ///< Fills the open window during a climb.
    Wire<backgroundSound> SoundOut, SoundIn;  ///< The ambiences that fade out and in on the way out.

    void jumpOut();
    void jumpIn();

private:
    void beginClimb(const Ref<Animator>& camera, std::string_view clip);
    void endClimb(Object camera, Object place, float yaw);
    Sequence playerSpawnOutside();
    Sequence playerSpawnInside();
};

}  // namespace game
