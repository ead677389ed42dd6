#pragma once

#include <optional>

#include "game/common/game.h"

namespace game {

class AIfollow;

/// The farmhand's breathing.
class maniacBreath : public Behaviour {
public:
    Sound breathSlow, breathFast, hurt, freezed;

    void maniacBreathSlow() { play(breathSlow); }
    void maniacBreathFast() { play(breathFast); }
    void maniachurt() { play(hurt); }
    void maniafreezed() { play(freezed); }
    void stopAudio() {}

    void onStart() override;

private:
    void play(Sound sound);
};

/// His cries.
class maniacScream : public Behaviour {
public:
    Sound seePlayerSound, hitSword, scream;

    void maniacSeePlayer();
    void swordHit();
    void ManiacScream();
};

/// A volume that, when the player enters, moves a pursuer who is not chasing to a fixed point.
class PursuerTeleport : public Behaviour {
public:
    Wire<> teleportPoint;

protected:
    void summon(const Contact& other, const Ref<AIfollow>& pursuer);
};

class MomTeleport : public PursuerTeleport {
public:
    Wire<AIfollow> mom;

    void onTriggerEnter(const Contact& other) override { summon(other, mom); }
};

class TeleportMonster : public PursuerTeleport {
public:
    Wire<AIfollow> monster;

    void onTriggerEnter(const Contact& other) override { summon(other, monster); }
};

/// A threshold that the farmhand cannot pass: it sends him back.
class teleportAwayTrigger : public Behaviour {
public:
    Wire<> teleportPointNOS;
    Wire<> NOS;  ///< The farmhand.

    void onTriggerEnter(const Contact& other) override;
};

/// Marks the arm that he swings.
class ManiacArmSmash : public Behaviour {
public:
    std::optional<Sound> smashSound;
};

/// Marks a figure that walks by itself.
class NPCMovement : public Behaviour {};

/// Names the end of a path for an editor to draw. It does nothing in play.
class CalculatePathTest : public Behaviour {
public:
    Object target;
};

}  // namespace game
