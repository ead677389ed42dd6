#pragma once

#include "game/flow/player_freezer.h"

namespace game {

class EnemyAIMorvid;
class playerCrawl;

/// On the player: turns being caught, bitten or killed into the end of the day.
class playerCaught : public PlayerFreezer {
public:
    bool morvidTakePlayer = false;  ///< Request: she has caught the player.
    bool spiderBitePlayer = false;  ///< Request: the spider or an explosion has killed the player.
    bool startFOV = false;          ///< Request: zoom in on her.
    bool stopFOV = false;           ///< The zoom has been used; it runs at the first capture only.
    bool soundPlaying = false;      ///< This capture has had its sound.

    Wire<EnemyAIMorvid> morvid;
    Wire<> morvidEye, spiderPos;  ///< What the view turns to.
    Wire<> playerEye;
    float speed = 6;  ///< Of that turn, in radians a second.
    Wire<Animator> MainCam;
    Wire<> duckaKnapp;                  ///< The crouch button.
    Wire<playerCrawl> playerHukaKnapp;  ///< Its component.
    Wire<> optionButton;
    std::array<Wire<>, 3> bedButtons;
    Wire<> CoffinButton1, CoffinButton2, CarButton;
    Wire<> gameController;

    /// The death after a deadly landing.
    Sequence fallingDead();

    void onStart() override { findLookControl(); }
    void onFrame() override;

private:
    Sequence faceMorvid();
    Sequence faceSpider();
    void clearHidingFlags();
    void zoom();
    void seize(Object captor);
    void hideControlsAndDropItem();
    void collapse();
    void endTheDay();
};

}  // namespace game
