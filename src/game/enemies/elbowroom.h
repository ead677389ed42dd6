#pragma once

#include "game/common/game.h"

namespace game {

/// Her stoop and her lunge reach well past the spot where she stands. This draws her figure back when it would
/// otherwise put her face through a door, or through the eyes of the player whom she strikes. It is for looks only.
class Elbowroom : public Behaviour {
public:
    Wire<class EnemyAIMorvid> morvid;

    void onFrame() override;

private:
    float roomLacking() const;
};

}  // namespace game
