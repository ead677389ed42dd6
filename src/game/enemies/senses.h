#pragma once

#include "game/common/game.h"

namespace game {

class EnemyAIMorvid;

/// Her sight. Only an obstacle or the edge of her view ends it: a player once seen stays seen at any distance.
class EnemyEye : public Behaviour {
public:
    int layerMask = 1 << 10;  ///< The layers that she sees through; turned into its complement at the start.
    Wire<> myTransform;
    Wire<> target;
    Ref<Camera> cam;
    Wire<EnemyAIMorvid> morvid;
    float seeRange = 0;  ///< A squared distance, chosen afresh in every frame.
    Wire<class playerCrawl> playerCrouch;

    void onStart() override;
    void onFrame() override;

private:
    float currentRange() const;
    bool isInView(Vec3 point) const;
};

/// A place that gives the player away: a creaking board.
class MorvidHear : public Behaviour {
public:
    Wire<EnemyAIMorvid> Morvid;
    Template spawnObject;  ///< The noise marker.
    Sound PlayerLjud;      ///< The creak.

    void onTriggerEnter(const Contact& other) override;
};

/// A volume in which the player counts as hiding.
class HidingZone : public Behaviour {
public:
    Wire<EnemyAIMorvid> morvid;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerLeave(const Contact& other) override;
};

/// The inside of a wardrobe.
class gardeTrigger : public HidingZone {};
class closePrisonDoorSimple : public HidingZone {};

/// The place beside the car from which she can reach in.
class morvidStandCarTrigger : public Behaviour {
public:
    Wire<EnemyAIMorvid> morvid;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerLeave(const Contact& other) override;
};

/// A volume in which she notices a player who has brushed against her, whichever way she faces.
class morvidSeePlayerTrigger : public Behaviour {
public:
    Wire<EnemyAIMorvid> morvid;

    void onTriggerStay(const Contact& other) override;
    void onTriggerLeave(const Contact& other) override { onTriggerStay(other); }
};

}  // namespace game
