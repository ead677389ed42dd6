/*
 * Builds the day cycle with a player, a camera, her, the ways of being caught, the endings and the
 * game over, all as fields that a test can read and write. The members create the objects, and
 * then the constructor wires them to each other. A capture request leads to an ending that closes
 * the day, and the cycle then opens the next morning. Parts whose own steps would disturb this are
 * added switched off, so they merely hold the values that the others write.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_picture.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid.h"
#include "game/flow/capture.h"
#include "game/flow/day_cycle.h"
#include "game/flow/end_of_day.h"
#include "game/flow/game_over.h"
#include "game/flow/house_reset.h"
#include "game/flow/messages.h"
#include "game/frontend/sound_banks.h"
#include "game/house/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/player/look.h"
#include "game/player/movement.h"
#include "game/player/sensitivity.h"
#include "support/world_test.h"

namespace game {

/// The day cycle with the components that it works with. Nothing runs until the first frame.
class DayTest : public WorldTest {
protected:
    // Play times that carry a test past the first morning, from a capture to the end of its day,
    // and from there through the next morning. A lost day takes 7.5 + 12.5 = 20 seconds.
    static constexpr float secondsToFirstMorning = 17.5f, secondsToEndOfDay = 7.5f, secondsToMorning = 12.5f;

    DayTest() {
        camera.add<Camera>();
        // The look and the cycle share one object for the saved sensitivity.
        look.senseHolder = cycle.savedValue = make<saveSensitivityData>();
        sounds.PCaught = sound("caught");
        her.playerCaughtLastTime = true;
        wireCycle();
        wireCapture();
        wireEnding(ending);
        wireEnding(bedEnding);
        gameOver.gameOverText = blank();
        gameOver.cam1 = blank();
        gameOver.endScene2 = blank();
    }

    static Object blank() { return Object::create("Blank").switchOff(); }
    /// A component whose fields are read and written, but which takes no steps of its own.
    template <class T>
    static T& idle(Object object = Object::create("Idle")) {
        // By default the component gets an object of its own. Passing one puts it beside others,
        // as with the movement and the hand on the player.
        T& component = object.add<T>();
        component.setEnabled(false);
        return component;
    }
    // Starts switched on but fully transparent, unlike blank, which starts off. A test can thus
    // follow a fade by alphaOf and see by isOn whether the picture has been put away.
    static Object picture() {
        const Object object = Object::create("Picture");
        object.add<ScreenPicture>().setAlpha(0);
        return object;
    }
    static float alphaOf(Object object) { return object.get<ScreenPicture>()->color.a; }

    // Needs the first morning to be over, because the capture component sits on the player, who is
    // switched off until then.
    void loseADay() {
        capture.morvidTakePlayer = true;
        play(secondsToEndOfDay + secondsToMorning);
    }

    // Members are built from top to bottom, so each may use those above it: the camera is a child
    // of the player, and the components go on objects that already exist.
    Object controller = Object::create("GameController");
    Object player = Object::create("Player").switchOff();
    Object camera = player.addChild("Main Camera");
    Object black = picture(), joystick = blank();
    // Away from the origin and turned, so a player who was moved here differs from one left where
    // it was created.
    Object start = Object::create("Start", {}, at({1, 2, 3}, 90));
    // She is kept under a parent that is off, so that enabling her does not set her walking.
    EnemyAIMorvid& her = idle<EnemyAIMorvid>(blank().addChild("Morvid"));
    FPSControllerNEW& movement = idle<FPSControllerNEW>(player);
    pickUp& hand = idle<pickUp>(player);
    openDoors& doors = idle<openDoors>();
    soundEffects& sounds = make<soundEffects>();
    CameraFollowExample& look = camera.add<CameraFollowExample>();
    playerCaught& capture = player.add<playerCaught>();
    startNewDay& cycle = controller.add<startNewDay>();
    endDay& ending = controller.add<endDay>();
    playerCaughtUnderBed& bedEnding = controller.add<playerCaughtUnderBed>();
    playerDead& gameOver = controller.add<playerDead>();
    furnitureControlls& furniture = controller.add<furnitureControlls>();

private:
    void wireCycle() {
        cycle.Player = player;
        cycle.clipPlaneHolder = camera;
        cycle.Morvid = her;
        cycle.gameController = controller;
        // One picture plays both parts, and the endings get the same one, so a fade begun by an
        // ending is carried on by the cycle.
        cycle.blackScreen = cycle.blackScreenTexture = black;
        cycle.joystick = joystick;
        // The entry for a day and its text are one picture, so a test may read either.
        for (std::size_t day = 0; day < 6; ++day) cycle.days[day] = cycle.dayTexts[day] = picture();
        cycle.day5LastDay = cycle.day5LastDayText = picture();
        // A single object for each layout is enough to tell which one is in use.
        for (auto& layout : cycle.OP) layout = {blank()};
        for (auto& place : cycle.tavelBitPlaces) place = blank();
        // Each wire gets a blank of its own, so switching one leaves the others as they are.
        for (Wire<>* wire : {&cycle.KnarrandeGolv, &cycle.KnarrandeGolvExtreme, &cycle.tavla, &cycle.MorvidMessage,
                             &cycle.doorRoom1, &cycle.doorRoom2, &cycle.bloodOnBed})
            *wire = blank();
        cycle.playerGetExtraDay = idle<MorvidGoneText>();
    }

    void wireCapture() {
        capture.player = player;
        capture.playerEye = camera;
        capture.morvid = her;
        capture.gameController = controller;
        capture.soundHolder = sounds;
        capture.joystick = joystick;
        capture.dooropener = doors;
        capture.seeHolder = hand;
    }

    // Takes the common base, so the end of a day in the open and the one under a bed get the same
    // wiring. Fields left out here are filled by the tests that need them.
    void wireEnding(DayEnding& end) {
        end.Player = player;
        end.playerCam = camera;
        end.PlayerStartPos = start;
        end.Morvid = her;
        // The controller carries both the cycle and the furniture component, so it serves for the
        // two holders.
        end.daysCountHolder = controller;
        end.furnitureHolder = controller;
        end.blackScreen = end.blackScreenTexture = black;
        end.joystick = joystick;
        end.DoorHolder = doors;
        end.PickUpHolder = hand;
    }
};

}  // namespace game
