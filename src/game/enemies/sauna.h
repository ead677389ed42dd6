#pragma once

#include "game/common/game.h"

namespace game {

class EnemyAIMorvid;

/// The inside of the sauna ("bastu").
class BastuTrigger : public Behaviour {
public:
    Wire<EnemyAIMorvid> morvid;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerLeave(const Contact& other) override;
};

/// A volume that switches the sauna's steam as the player passes, so that it only runs where it can be seen.
template <bool on>
class SteamSwitch : public Behaviour {
public:
    Wire<> bastuSteam;

    void onTriggerEnter(const Contact& other) override {
        if (other.hasTag("Player")) bastuSteam.setOn(on);
    }
};

class TriggerBastuOn : public SteamSwitch<true> {};
class TriggerBastuOff : public SteamSwitch<false> {};

/// The sauna door's bar ("bom"), which breaks off when the door is forced.
class bomDestroyTrigger : public Behaviour {
public:
    Sound taBortPlanka;  ///< The bar coming off.
    bool soundPlaying = false;
    Wire<EnemyAIMorvid> morvid;

    void onTriggerEnter(const Contact& other) override;
};

}  // namespace game
