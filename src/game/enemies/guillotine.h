#pragma once

#include "game/common/game.h"

namespace game {

/// The guillotine's block. The blade splits a melon that lies there, and calls her with or without one.
class giljotinTrigger : public Behaviour {
public:
    Wire<> melon;
    Wire<> deladMelon;  ///< The split melon.
    Wire<> keyShow;     ///< What was inside it.
    Wire<> spak;        ///< The lever.
    bool meloninPlace = false;
    Wire<class EnemyAIMorvid> Morvid;
    Template spawnObject;  ///< The noise marker.
    Sound ObjectLjud;      ///< The chop.

    void onTriggerEnter(const Contact& other) override;

private:
    Sequence chop();
    Sequence giljoTimer();
};

}  // namespace game
