#pragma once

#include "engine/render/material.h"
#include "game/common/game.h"

namespace game {

/// The teddy's place ("vagga": cradle). Laid there it fades away, Ombrelise appears, and the ending changes.
class teddyInVagga : public Behaviour {
public:
    Wire<class EnemyAIMorvid> morvid;
    Wire<> MorvidStartPos;
    Wire<class startNewDay> gameController;
    Wire<> ombrelise;
    Object teddyTexture;  ///< The teddy that is fading.
    Ref<Renderer> rend;
    Shading shader1 = Shading::solid;
    bool fadeDown = false;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& other) override;
};

/// A dropped teddy: never in the player's way, and never lost below the house.
class teddyFalls : public Behaviour {
public:
    Wire<> ParentObject;
    Object objectResetPos;
    Object player;

    void onStart() override;
    void onTriggerEnter(const Contact& other) override;
};

}  // namespace game
