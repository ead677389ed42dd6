#pragma once

#include "game/common/game.h"

namespace game {

class EnemyAIMorvid;

/// A dart in flight. In its first two seconds it knocks her out and sticks in her; later it drops off as a loose dart.
class arrowHit : public Behaviour {
public:
    bool timer = false;  ///< Too old to hurt.
    bool noMoreHit = false;
    float depth = 0;  ///< How far it sinks in.
    Ref<EnemyAIMorvid> Morvid;
    Template arrow;  ///< The loose dart.

    void onStart() override { run(age()); }
    void onFrame() override;
    void onTriggerEnter(const Contact& other) override;

private:
    Sequence age();
    Sequence stickIn(Object body);
};

/// The gas can.
class explode : public Behaviour {
public:
    Wire<> explosion;
    Wire<Renderer> parent;  ///< The can's model.

    void explodeNow();
};

/// The blast: in its first second it fells her or kills the player, whichever it meets first.
class explodeTrigger : public Behaviour {
public:
    Ref<EnemyAIMorvid> Morvid;
    Ref<class playerInBeartrap> gameController;
    bool morvidHit = false;  ///< Spent.

    void onStart() override { run(burn()); }
    void onTriggerEnter(const Contact& other) override;

private:
    Sequence burn();
};

/// The car's bumper, which runs her over once in a game.
class carHitMorvid : public Behaviour {
public:
    bool noMoreHit = false;
    Ref<EnemyAIMorvid> Morvid;

    void onFrame() override;
    void onTriggerEnter(const Contact& other) override;
};

/// What the planks across the attic stairs are called for as long as they are there.
inline constexpr std::string_view atticPlankNames[] = {"PlankaVind", "PlankaVind2", "PlankaVind3"};

/// Loose planks that come down when she walks into them.
class stopMorvid : public Behaviour {
public:
    Wire<RigidBody> planka1, planka2, planka3;
    Sound taBortPlanka;  ///< A plank coming off.

    void onTriggerEnter(const Contact& other) override;
};

}  // namespace game
