#pragma once

#include "game/common/game.h"

namespace game {

class pickUp;

/// The volume at the hole in the attic floor: offers to lay a carried plank across, or hints at that once.
class placePlanka : public Behaviour {
public:
    bool holeOpen = false;   ///< The floor has given way.
    bool startText = false;  ///< The hint has been given.
    Wire<pickUp> holdingPlanka;
    Wire<> highlightPlanka;  ///< The ghost plank.
    Wire<> PlaceButton, text;

    void onTriggerEnter(const Contact& other) override;
    void onTriggerStay(const Contact& other) override;
    void onTriggerLeave(const Contact& other) override;

private:
    /// Laying the plank switches this volume off, which must not leave the hint on the screen.
    void onDisable() override { text.switchOff(); }

    void highlight(bool on);
    Sequence textTimer();
};

/// Makes its object's first collider let the player through, and nothing else.
class plankaHitSpot : public Behaviour {
public:
    void onTriggerEnter(const Contact& other) override;
};

}  // namespace game
