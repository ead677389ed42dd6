/*
 * Ends a day behind a black screen, by one of two routes: endDay for a player caught in the open
 * or dead, playerCaughtUnderBed for one found under a bed. Both darken the screen, free the view,
 * send player and Morvid to their start poses, put the controls away and call off the hunt. Both
 * finish in beginNextDay, which starts the next morning and so must come after that clean-up. What
 * only one route can have disturbed, such as the cell or the bed cameras, is reset by that route
 * itself.
 */
#include "game/flow/end_of_day.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_picture.h"
#include "game/common/fade.h"
#include "game/enemies/morvid.h"
#include "game/enemies/spider.h"
#include "game/flow/capture.h"
#include "game/flow/day_cycle.h"
#include "game/flow/house_reset.h"
#include "game/frontend/ambience.h"
#include "game/frontend/music.h"
#include "game/house/car_seat.h"
#include "game/house/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/player/hiding_places.h"
#include "game/player/look.h"
#include "game/player/movement.h"

namespace game {
namespace {

// Runs the clip backwards at high speed to undo the pose it left. The negative speed stays on the
// clip, so it has to be set again before the clip is next played forwards, as
// playerCaught::collapse does.
void windBack(Animator& animator, std::string_view clip) {
    animator.play(clip);
    animator.setSpeed(clip, -50);
}

}  // namespace

void DayEnding::beartrapDestroy() {
    findAllTagged("BearTrapActivated", beartraps);
    for (Object trap : beartraps) trap.destroy();
}

void DayEnding::levelView() {
    playerStop = findNamed("Main Camera");
    playerStopscript = lookControlOn(playerStop);
    // The look control keeps its pitch in a variable of its own, so levelling the camera alone
    // would not be enough.
    if (Ref<CameraFollowExample> look = playerStop) look->rotationx = 0;
}

// With true, also asks for the held object to be dropped; with false, withdraws that request.
void DayEnding::setPlayerTaken(bool taken) {
    DoorHolder->playerTaken = PickUpHolder->playerTaken = PickUpHolder->dropObject = taken;
}

void DayEnding::sendEveryoneHome() {
    setPlayerTaken(false);
    // A capture that was asked for in the dark must not wait for the morning.
    const Ref<playerCaught> capture = Player;
    capture->morvidTakePlayer = capture->spiderBitePlayer = false;

    playerInBedCam.switchOn();
    Player.switchOff().moveTo(PlayerStartPos.pose());
    // She is moved while switched off, then comes back on at her start; callOffTheHunt afterwards
    // disables her behaviour, not her object.
    Morvid.switchOff().setPosition(MorvidStartPos.position());
    Morvid.switchOn();
}

void DayEnding::putControlsAway(float joystickLevel) {
    joystickTexture->setAlpha(joystickLevel);
    joystickRingTexture->setAlpha(joystickLevel);
    // The blood picture gets its alpha back before it is switched off, so it is ready for its next
    // use.
    bloodScreenTexture->setAlpha(0.5f);
    switchOff(joystick, crouchButton, optionButton, mittPrick, bloodScreen, bastuSteamHolder);
    switchOn(dropButtonHolder, shootButtonHolder, shootGunButtonHolder);
}

void DayEnding::callOffTheHunt() {
    Morvid->playerGetCaught = Morvid->attackingPlayer = Morvid->huntPlayer = false;
    Morvid->playerInHole = Morvid->spiderIsDead = false;
    Morvid->setEnabled(false);
}

void DayEnding::beginNextDay() {
    windBack(*playerBedAnim, "PlayerInBed");
    // These run here because the caller's own host has just been switched off.
    run(furnitureHolder->cleanUp());
    run(daysCountHolder->newDay());
    Ref<resetDay>(daysCountHolder)->resetDays();
    beartrapDestroy();
}

Sequence endDay::EndDay() {
    // playerCaught may start this many times for one capture. A Morvid capture can take 1 s to get
    // here, so the last call may come about 1 s after the first, while the flag is held for at
    // least 5 s.
    if (std::exchange(enDayStart, true)) co_return;
    soundHolder2->fadeDown = true;
    co_await seconds(2);

    // Has to come before restorePlayer, which enables the look control found here.
    levelView();
    teddyMusicHolder->playerCaught = true;
    blackScreenTexture.switchOn();
    co_await run(Fade(0, 0.5f));
    blackScreen->setAlpha(0.5f);
    windBack(*Ref<Animator>(playerCam), "PlayerDie");
    co_await seconds(3);

    // From here to the end nothing waits, so the whole reset happens in one go behind the black
    // screen.
    restorePlayer();
    sendEveryoneHome();
    putControlsAway(0);
    resetButtons();
    callOffTheHunt();
    Morvid->playerFallDeath = false;
    if (Spider.isActive()) Spider->morvidCaughtPlayerReset();
    if (Morvid->playerInPrison) resetCell();
    beginNextDay();
    Sound1->fadeDown = Sound3->fadeDown = Sound2->fadeUp = true;
    enDayStart = false;
}

void endDay::restorePlayer() {
    if (playerStopscript) playerStopscript->setEnabled(true);
    swipe.switchOn();
    Ref<Camera>(playerCam)->fieldOfView = 60;
    playerCam.setLocalPose({});
    playerHead.setLocalAngles({0, 0, 0});
    Ref<FPSControllerNEW>(Player)->setStandingSpeeds();
    // Lets the next capture have its sound again.
    Ref<playerCaught>(Player)->soundPlaying = false;
}

void endDay::resetButtons() {
    for (const Object& button : bedButtons) button.switchOff();
    coffinButton1->PlayerHiding = coffinButton2->PlayerHiding = carButton->PlayerHiding = false;
    switchOff(coffinButton1, coffinButton2, carButton, brunnsvevButton);
    switchOn(trapButton, trapBar);
    // The button's object is on again, but its picture stays hidden.
    trapButtonGUI->setEnabled(false);
}

void endDay::resetCell() {
    Morvid->playerInPrison = Morvid->prisondoorClosed = false;
    switchOff(cameraSee, prisonDoorTrigger, prisonGallerColliders);
    if (Ref<Collider> grating = prisonGaller) grating->setEnabled(true);
    // The tag is taken off only if a door of that name can be found in the scene.
    if (findNamed("prisonDoor")) prisonDoor.setTag("Untagged");
}

Sequence endDay::Fade(float startLevel, float endLevel) {
    return fadePicture(blackScreen, startLevel, endLevel, &fadeBlackSpeed);
}

Sequence playerCaughtUnderBed::EndDayUnderBed() {
    co_await seconds(1.7f);
    teddyMusicHolder->playerCaught = true;
    blackScreenTexture.switchOn();
    co_await run(Fade2(0, 1));
    // The fade ends at 1; this brings the picture to 0.5, the same level at which EndDay leaves
    // it.
    blackScreen->setAlpha(0.5f);
    soundHolder2->fadeDown = true;
    co_await seconds(3);

    // The player is up for a moment, unseen, to let go of whatever is in the hand.
    releaseBeds();
    Player.switchOn();
    setPlayerTaken(true);
    levelView();
    playerCam.setLocalAngles({0, 0, 0});
    // Gives the drop request set by setPlayerTaken time to be acted on; sendEveryoneHome withdraws
    // it and switches the player off.
    co_await seconds(0.1f);

    sendEveryoneHome();
    putControlsAway(0.5f);
    dropButton.switchOff();
    releaseBeds();
    callOffTheHunt();
    Morvid->morvidLookUnderBed = Morvid->playerHidingUnderBed = false;
    Morvid->hidingUnderBed1 = Morvid->hidingUnderBed2 = Morvid->hidingUnderBed3 = false;
    beginNextDay();
}

// Puts the active bed views and buttons back to rest and skips the others. That makes a second
// call harmless: it only catches what has come on since the first. The yaws go by bed, so the
// second bed's camera returns to 90.
void playerCaughtUnderBed::releaseBeds() {
    static constexpr float restYaws[] = {-90, 90, 270};
    allBedButtons.switchOn();
    for (std::size_t bed = 0; bed < bedCams.size(); ++bed) {
        if (!bedCamHolders[bed].isActive()) continue;
        UnderBedEyes& eyes = *bedCams[bed];
        eyes.lookAtMorvid = false;
        if (eyes.playerStopscript) eyes.playerStopscript->setEnabled(true);
        bedCams[bed].setLocalAngles({0, restYaws[bed], 0});
        bedCamHolders[bed].switchOff();
    }
    for (const auto& button : bedButtons) {
        if (!button.isActive()) continue;
        button->PlayerHiding = false;
        button.switchOff();
    }
}

Sequence playerCaughtUnderBed::Fade2(float startLevel, float endLevel) {
    return fadePicture(blackScreen, startLevel, endLevel, &fadeBlackSpeed2);
}

}  // namespace game
