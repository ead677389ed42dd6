/*
 * Carries the game from one day to the next. newDay advances the counter and chooses between
 * another morning and a game over; morning then runs the day's text, tidies up behind the black
 * screen, plays the waking and gives the controls back. The small helpers hold what differs from
 * day to day. The order matters: the world is changed before the black screen fades, and the
 * player is switched on only after the figure in bed has gone.
 */
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid.h"
#include "game/enemies/senses.h"
#include "game/flow/day_cycle.h"
#include "game/flow/game_over.h"
#include "game/frontend/ambience.h"
#include "game/player/footsteps.h"
#include "game/player/movement.h"

namespace game {
namespace {

// What differs in the waking: the clip to play, and whether blood is shown on the screen and the
// bed.
struct Morning {
    std::string_view wakeUp;
    bool bloody;
};
constexpr int firstMorning = 2;
// Indexed by day minus firstMorning: day 2 reads entry 0 and day 6 the last, entry 4. A new
// morning needs a row here as well as a wider test in newDay.
constexpr Morning mornings[] = {
    {"PlayerInBed2", false}, {"PlayerInBed3", false}, {"PlayerInBed2", true},
    {"PlayerInBed", false},  {"PlayerInBed2", true},
};

}  // namespace

Sequence startNewDay::newDay() {
    const int day = int(++daysCounter);
    if (day < firstMorning || day > 7) co_return;
    if (day <= 6) allTexts.switchOn();
    // Day 6 is played only with a whole picture. Without it, and on day 7 in any case, the game is
    // over.
    if (day <= 5 || (day == 6 && pictureIsWhole())) {
        co_await morning(day);
    } else {
        startGameOver();
    }
}

Sequence startNewDay::morning(int day) {
    const Morning& today = mornings[day - firstMorning];
    const bool sixthDayIsOffered = difficulty() != Difficulty::hard && difficulty() != Difficulty::extreme;
    // Chooses the text of day 5 only. On normal with a whole picture the ordinary text is shown;
    // on hard the last-day text is shown, whole picture or not.
    const bool isLastDay = day == 5 && !(sixthDayIsOffered && pictureIsWhole());

    fadeTextSpeed = 3;
    soundHolder->startTextSound();
    co_await run(fadeDayText(day, isLastDay, 0, 1));
    co_await seconds(2);
    if (day != 5) co_await putTeddyBack();
    fadeTextSpeed = 1;
    soundHolder2->fadeUp = true;
    co_await run(fadeDayText(day, isLastDay, 1, 0));

    (isLastDay ? day5LastDayText : dayTexts[std::size_t(day - 1)]).switchOff();
    if (day != 3) allTexts.switchOff();
    lockTodaysDoor(day);
    // Day 5 skipped this earlier and does it now, when its text is gone.
    if (day == 5) co_await putTeddyBack();

    animationHolder->crossFade(today.wakeUp);
    animationHolder->setSpeed("PlayerInBed", 1);  // The end of the day has wound it back.
    kliverUrBedLjud.switchOn();
    if (today.bloody) switchOn(bloodscreen, bloodOnBed);
    co_await run(Fade(0.5f, 0));
    blackScreenTexture.switchOff();
    co_await seconds(6);

    playerInBed.switchOff();
    Player.switchOn();
    if (day == 2) haveToLeaveText.switchOn();
    setGait(day);
    joystick.switchOn();
    co_await run(FadeJoy(0, 0.5f));

    handOver();
    allBedButtons.switchOn();
    calmMorvid();
    if (ombreliseMomAppeard) bokhyllaClose->play("BookShelfClose");
}

Sequence startNewDay::fadeDayText(int day, bool isLastDay, float startLevel, float endLevel) {
    return isLastDay ? FadeText5LD(startLevel, endLevel) : FadeText(day, startLevel, endLevel);
}

// Does nothing, and takes no time, if ombreliseAppeard is set or no stray copy exists. The new
// teddy is renamed after the wait, so that it is not taken for a stray one next time.
Sequence startNewDay::putTeddyBack() {
    const Object strayTeddy = findNamed("Teddy(Clone)");
    if (ombreliseAppeard || !strayTeddy) co_return;
    strayTeddy.destroy();
    Teddy.spawn(TeddyPos.pose());
    co_await seconds(0.5f);
    findNamed("Teddy(Clone)").setName("Teddy");
}

void startNewDay::lockTodaysDoor(int day) {
    if (isPractice()) return;
    if (day == 2) doorRoom1.setTag("innerdoorLocked");
    if (day == 3) doorRoom2.setTag("innerdoorLocked");
}

// Day 3 clears the flag of day 2 as it sets its own. From day 4 on, the flags stay as they were.
void startNewDay::setGait(int day) {
    if (day > 3) return;
    Player->day2 = playerCam->day2 = day == 2;
    Player->day3 = playerCam->day3 = day == 3;
}

void startNewDay::calmMorvid() {
    MorvidEye.switchOn();  // A death in the duct would otherwise leave her blind for good.
    MorvidEye->seeRange = 200;
    // The first three numbers are equal, which makes the colour a neutral grey, fully opaque.
    MorvidEyeColor->material.color = {0.588f, 0.588f, 0.588f, 1};
    Morvid->timerBed = 0;
    Morvid->playerNearMorvid = Morvid->playerHaveTeddy = Morvid->playerHiding = false;
    Morvid->morvidInBastu = Morvid->bastuTimeOff = false;
    Morvid->resetSaunaTimers();
}

void startNewDay::startGameOver() {
    if (isPractice()) {
        run(gameController->gameOverNoMorvid());
        return;
    }
    // The two scenes take turns across games. A stored 1 plays the second and stores 0; any other
    // value plays the first and stores 1. The next turn is stored before the scene starts.
    const bool second = settings().get(key::nextGameOver) == 1;
    settings().set(key::nextGameOver, second ? 0 : 1);
    run(second ? gameController->startEndScene2() : gameController->startEndScene());
}

}  // namespace game
