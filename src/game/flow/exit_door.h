#pragma once

#include <optional>

#include "game/flow/player_freezer.h"

namespace game {

class EnemyAIMorvid;

/// The front door: places the extra locks, knows which locks are open, and lets the player out when all are.
class CheckExitDoor : public PlayerFreezer {
public:
    // Each is set, for good, when the player opens that lock.
    bool lampa1ok = false, lampa2ok = false;        ///< The two cables.
    bool planka1Bort = false, planka2Bort = false;  ///< The two planks.
    bool hangLockBort = false;                      ///< The padlock.
    bool DpadlockBort = false;                      ///< The code padlock.
    bool batteryLockOk = false, extremeLockOk = false;

    Wire<> extraLock, extraLockHard, extraLockExtreme;  ///< The code padlock, the battery lock and the lever's lock.
    bool extraLockPlaced = false;
    std::array<Wire<>, 5> padlockCodePL;  ///< The code note at each of its spots, all off.
    std::array<Wire<>, 5> battery;        ///< Likewise.
    /// The locks of that difficulty have been placed.
    bool easyDiff = false, normalDiff = false, hardDiff = false, extremeDiff = false, practiseDiff = false;

    Wire<ScreenPicture> blackScreen;
    Wire<> blackScreenTexture;
    float fadeBlackSpeed = 1;
    Wire<> crouchButton, CantopenDoorYetText;
    Wire<EnemyAIMorvid> Morvid;
    Wire<Renderer> MorvidSkin;
    Wire<> MorvidBone;

    /// The exit key has been turned.
    Sequence openExitdoor();

    void onFrame() override;

private:
    void ExtralockTimer();
    void ExtralockTimerHard();
    void takeMorvidOutOfPlay();
    bool allLocksAreOpen() const;
    Sequence Fade(float startLevel, float endLevel);
};

/// Holds the sound of a lock being fitted.
class ExtraLockPlaceLjud : public Behaviour {
public:
    std::optional<Sound> lockPlaced;
};

}  // namespace game
