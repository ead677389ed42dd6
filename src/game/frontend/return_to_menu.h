#pragma once

#include "game/common/game.h"

namespace game {

/// The way from the house back to the menu.
class FetchAds : public Behaviour {
public:
    Wire<> blackScreen;
    Wire<> optionMenu;  ///< The pause panel.
    Wire<> morvid;

    void toMainMenu();
    void readyToMainMenu();
};

}  // namespace game
