#pragma once

#include "game/player/player_volume.h"

namespace game {

class EnemyAIMorvid;

/// Offers a hiding place's button while the player stands beside it.
class bedTrigger : public PlayerVolume {
public:
    Wire<> button;

protected:
    void onPlayer(bool inside) override { button.setOn(inside); }
};

/// A nook in which she cannot reach the player.
class hideTrigger : public PlayerVolume {
public:
    Wire<EnemyAIMorvid> morvid;

protected:
    void onPlayer(bool inside) override;
};

/// A crawl hole: she loses sight of the player, who cannot stand up in it.
class crawlHoleTrigger : public hideTrigger {
public:
    Wire<> crouchButton;

protected:
    void onPlayer(bool inside) override;
};

/// The ventilation duct: a crawl hole that blinds her as well.
class crawlVentilTrumma : public crawlHoleTrigger {
public:
    Wire<> morvidEyes;

protected:
    void onPlayer(bool inside) override;
};

/// A place too low to stand up in.
class hideCrouchButton : public PlayerVolume {
public:
    Wire<> crouchButton;

protected:
    void onPlayer(bool inside) override { crouchButton.setOn(!inside); }
};

}  // namespace game
