/*
 * Decides which extra locks the front door gets, and ends the game's house part once they and the
 * standard locks are open. A table gives the number of locks for each difficulty, and both the
 * placing in onFrame and the test in allLocksAreOpen take their count from it, so they agree.
 * Placing happens once per difficulty, guarded by a flag. openExitdoor either shows a message or
 * freezes the player, fades out and loads the end scene.
 */
#include "game/flow/exit_door.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen_picture.h"
#include "game/common/fade.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid.h"
#include "game/frontend/sound_banks.h"
#include "game/interaction/pick_up.h"

namespace game {
namespace {

/// The extra locks come in this order: code padlock, battery lock, lever.
struct Rules {
    int extraLocks;
    bool CheckExitDoor::*placed;
};

/// By difficulty.
constexpr Rules rules[] = {
    {1, &CheckExitDoor::normalDiff},  {0, &CheckExitDoor::easyDiff},     {2, &CheckExitDoor::hardDiff},
    {3, &CheckExitDoor::extremeDiff}, {1, &CheckExitDoor::practiseDiff},
};

/// Null for a difficulty that does not exist.
const Rules* currentRules() {
    // A negative value becomes a huge index in this cast, so the one comparison below rejects it
    // too.
    const auto index = std::size_t(difficulty());
    return index < std::size(rules) ? &rules[index] : nullptr;
}

// The extraLocks setting raises the count to 3 at any difficulty, even easy, which has none of its
// own.
int extraLockCount(const Rules& current) { return settings().get(key::extraLocks) == 1 ? 3 : current.extraLocks; }

/// The spot follows the layout that is stored for the next game, and so differs from game to game.
void switchOnOneOf(const std::array<Wire<>, 5>& spots) {
    const int layout = settings().get(key::nextLayout);
    // Layouts 1 to 4 use the index of the same number and 5 wraps to 0. With any other value no
    // spot is switched on.
    if (layout >= 1 && layout <= 5) spots[std::size_t(layout % 5)].switchOn();
}

}  // namespace

void CheckExitDoor::onFrame() {
    const Rules* current = currentRules();
    if (!current || this->*current->placed) return;
    const int locks = extraLockCount(*current);
    // Leaves the flag unset, so the count is looked up again in the next frame.
    if (locks == 0) return;
    this->*current->placed = true;
    ExtralockTimer();
    if (locks >= 2) ExtralockTimerHard();
    if (locks >= 3) extraLockExtreme.switchOn();
    if (isPractice()) takeMorvidOutOfPlay();
}

void CheckExitDoor::ExtralockTimer() {
    extraLock.switchOn();
    extraLockPlaced = true;
    switchOnOneOf(padlockCodePL);
}

void CheckExitDoor::ExtralockTimerHard() {
    extraLockHard.switchOn();
    switchOnOneOf(battery);
}

void CheckExitDoor::takeMorvidOutOfPlay() {
    if (auto* collider = Morvid.get<Collider>()) collider->setEnabled(false);
    MorvidSkin->setEnabled(false);
    MorvidBone.switchOff();
}

// Needs a valid difficulty, which openExitdoor checks first. The five standard flags count at each
// difficulty; with 2 locks the code padlock and the battery lock are added, but not the lever.
bool CheckExitDoor::allLocksAreOpen() const {
    const int locks = extraLockCount(*currentRules());
    const bool codeLockIsOpen = extraLockPlaced ? DpadlockBort : locks < 2;
    return lampa1ok && lampa2ok && planka1Bort && planka2Bort && hangLockBort && codeLockIsOpen &&
           (locks < 2 || batteryLockOk) && (locks < 3 || extremeLockOk);
}

Sequence CheckExitDoor::openExitdoor() {
    if (!currentRules()) co_return;
    if (!allLocksAreOpen()) {
        CantopenDoorYetText.switchOn();
        seeHolder->textTimerOnOff = true;
        // Restarting the timer gives a repeated attempt the message's full time.
        seeHolder->textTimer = 0;
        co_return;
    }
    findLookControl();
    // Stops her before the fade and the 5 s wait, so she cannot act on a player who is already
    // leaving.
    Morvid->setEnabled(false);
    stopWalking();
    takeControls();
    crouchButton.switchOff();
    stopRays();
    blackScreenTexture.switchOn();
    soundHolder->openExitDoor();
    co_await run(Fade(0, 0.5f));
    blackScreen->setAlpha(0.5f);
    co_await seconds(5);
    loadScene("EndScene");
}

Sequence CheckExitDoor::Fade(float startLevel, float endLevel) {
    return fadePicture(blackScreen, startLevel, endLevel, &fadeBlackSpeed);
}

}  // namespace game
