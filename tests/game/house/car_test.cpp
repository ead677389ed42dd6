/*
 * Follows the car from repair to escape: starting it, getting in and out, filling the tank and
 * driving to and fro until it breaks out. The checkTheCar record sits in the middle, since the
 * seat, the tank and both sensors are handed the same one and read or change its state. The
 * forward and reverse buttons are shared in the same way, so a button switched on by one component
 * is tapped to drive another. Tests call startCar directly after repair and drive the rest through
 * taps, held fingers and trigger contacts.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen_image.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid.h"
#include "game/frontend/sound_banks.h"
#include "game/house/car_driving.h"
#include "game/house/car_engine.h"
#include "game/house/car_fuel.h"
#include "game/house/car_seat.h"
#include "game/house/car_sensors.h"
#include "game/interaction/pick_up.h"
#include "house_test.h"

using namespace game;

// Holds a record whose texts, sounds and buttons all start switched off, so that a later isOn
// means the code under test turned them on.
class Car : public HouseTest {
protected:
    Car() {
        record.morvid = hidden().add<EnemyAIMorvid>();
        record.startButton = hidden();
        record.forwardButton = forward.switchOff();
        record.reverseButton = reverse.switchOff();
        record.engineOnSound = hidden();
        record.canNotStartCarText = hidden();
        record.needCarKeyText = hidden();
    }

    // Fulfils each condition for starting, so a test can spoil one of them afterwards. The screw
    // count must be exactly 6, as both 5 and 7 are refused.
    void repair() {
        record.batteryOK = record.topplockOK = record.sparkplugOK = record.fuelOK = record.playerHaveCarKey = true;
        record.topplocksskruvar = 6;
    }

    checkTheCar& record = make<checkTheCar>();
    // The two calls take neighbouring places on the screen, so a tap on one button does not reach
    // the other.
    Object forward = button(), reverse = button();
};

TEST_F(Car, StartsOnlyWhenWholeAndSaysWhatIsMissing) {
    const struct {
        float screws;
        // The key hint is due only when the car is whole. With 5 screws and no key, the general
        // text wins, and with 6 screws and no key the hint appears.
        bool key, keyHint;
    } failures[] = {{5, true, false}, {7, true, false}, {5, false, false}, {6, false, true}};
    for (const auto& failure : failures) {
        repair();
        record.topplocksskruvar = failure.screws;
        record.playerHaveCarKey = failure.key;
        record.startCar();
        EXPECT_FALSE(record.engineOn);
        EXPECT_EQ(record.needCarKeyText.isOn(), failure.keyHint);
        // Exactly one of the two texts may show, hence the test for being unequal.
        EXPECT_NE(record.canNotStartCarText.isOn(), failure.keyHint);
        // Outlasts the text, which must be gone before the next row. Otherwise the general text
        // from the third row would still be on in the fourth.
        play(3.1f);
    }
    repair();
    record.startCar();
    play(0.7f);
    EXPECT_TRUE(record.morvid->playerStartCar && record.engineOnSound.isOn() && reverse.isOn());
}

TEST_F(Car, GettingOutStopsTheEngineEvenAsItCatches) {
    auto& seat = button().add<insideCarButton>();
    seat.button = seat.object();
    seat.player = Object::create("Player");
    seat.playerPosition = Object::create("Exit", {}, at({3, 0, 0}));
    seat.morvid = record.morvid;
    seat.gameController = record;
    seat.soundHolder = make<soundEffects>();
    // The seat gets the same button and sound as the record, so getting out has to undo what
    // startCar switched on.
    seat.reverseButton = reverse;
    seat.engineOnSound = record.engineOnSound;

    tap(seat.object());
    EXPECT_TRUE(record.morvid->playerHidingInCar && !seat.player.isOn());
    repair();
    record.startCar();
    // This tap comes right after startCar, while the engine is still catching. The second that
    // follows would let a start that was not called off switch the sound back on.
    tap(seat.object());
    play(1);
    EXPECT_EQ(seat.player.position(), Vec3(3, 0, 0));
    EXPECT_TRUE(seat.player.isOn());
    EXPECT_FALSE(record.morvid->playerStartCar || record.engineOnSound.isOn() || reverse.isOn());
}

TEST_F(Car, TheTankTakesTenSecondsOfPouringAndKeepsWhatItGot) {
    auto& fuel = make<fillingFuel>();
    fuel.doorRay = fuel.object();
    fuel.gameController = record;
    fuel.pickUpHolder = hidden().add<pickUp>();
    fuel.pickUpButton = hidden();
    fuel.fillFuelButton = button().switchOff();
    fuel.fillFuelButton.add<pressFueltankButton>().brunnsVevScriptHolder = fuel;
    fuel.fillFuealBar = make<ScreenImage>();
    fuel.fillFuealBar->setFillAmount(0);
    fuel.tanklockAnim = animated("Cap", {"tanklockOpen", "tanklockClose"});
    Object filler = Object::create("Filler", {}, at({0, 0, 2})).setTag("fueltankPlace");
    filler.add<BoxCollider>();
    // The second after the finger lifts belongs to the check: if the tank went on filling, four
    // seconds of pouring would give 0.5 and not 0.4.
    const auto pour = [&](float seconds) {
        input().fingerDown(0, middleOf(fuel.fillFuelButton));
        play(seconds);
        input().fingerUp(0);
        play(1);
    };

    frames(1);
    // Without the gas can, the place offers the pick-up button and keeps the fill button hidden.
    EXPECT_TRUE(fuel.pickUpButton.isOn() && !fuel.fillFuelButton.isOn());
    fuel.pickUpHolder->havegascan = true;
    pour(4);
    EXPECT_NEAR(fuel.fillFuealBar->fillAmount(), 0.4f, 0.01f);
    EXPECT_FALSE(record.fuelOK);
    // A finger that is taken away, as by an advert that covers the screen, lets go.
    input().fingerDown(0, middleOf(fuel.fillFuelButton));
    play(1);
    input().cancelAllFingers();
    play(2);
    // One held second adds 0.1 to the 0.4 already there. The two seconds after the cancel add
    // nothing.
    EXPECT_NEAR(fuel.fillFuealBar->fillAmount(), 0.5f, 0.01f);
    // The tank is half full, so five more seconds would do. 6.2 s goes past the brim, and the
    // place and its button must then be gone.
    pour(6.2f);
    EXPECT_TRUE(record.fuelOK);
    EXPECT_FALSE(filler || fuel.fillFuelButton.isOn());
}

TEST_F(Car, BouncesOffTheShutDoorThenNeedsTwoRamsBeforeItBreaksOut) {
    Object car = animated("Car", {"CarReverse", "CarReverse2", "CarForward", "CarEscape"});
    auto& back = make<carBackSensor>();
    auto& front = make<carFrontSensor>();
    // The list type is spelled out because the two pointers have different types and a bare braced
    // list could not be deduced.
    for (CarSensor* sensor : std::initializer_list<CarSensor*>{&back, &front}) {
        sensor->gameController = record;
        sensor->forwardButton = forward;
        sensor->ReverseButton = reverse;
        sensor->headAnim = animated("Head", {"HeadForward", "HeadBackward"});
    }
    back.baklucka = make<RigidBody>();
    front.brickWallStart = make<Renderer>();
    front.escapeCam = hidden();
    front.escapeCamNoMorvid = hidden();
    front.shouldOpenDoorFirstText = hidden();
    auto& backwards = reverse.add<reverseCar>();
    auto& forwards = forward.add<forwardCar>();
    backwards.carAnimation = forwards.carAnimation = car;
    backwards.reverseButton = reverse;
    forwards.forwardButton = forward;
    forwards.carSensorFront = front;
    // One round trip. The back sensor has to bring up the forward button before it can be tapped,
    // and the front sensor has to bring back reverse by the end, as the next trip taps it.
    const auto shuttle = [&](std::string_view reverseClip, std::string_view forwardClip) {
        tap(reverse);
        EXPECT_TRUE(isPlaying(car, reverseClip) && !reverse.isOn());
        back.onTriggerEnter(body("car"));
        tap(forward);
        EXPECT_TRUE(isPlaying(car, forwardClip));
        // The player's body passes the front sensor first and must not count as the car, or a
        // single trip would be taken for two.
        front.onTriggerEnter(body("Player"));
        front.onTriggerEnter(body("car"));
        play(1.1f);
    };

    repair();
    record.startCar();
    shuttle("CarReverse", "CarForward");
    EXPECT_TRUE(front.shouldOpenDoorFirstText.isOn());
    play(8);
    EXPECT_FALSE(back.baklucka);
    // The first trip knocked off the baklucka, so from now on the second reverse clip plays. The
    // advice to open the door is not repeated.
    shuttle("CarReverse2", "CarForward");
    EXPECT_FALSE(front.shouldOpenDoorFirstText.isOn());

    front.garagedoorOpen = true;
    // With the door open, two trips still end in the ordinary clip and leave the wall standing.
    // The third one plays the escape.
    shuttle("CarReverse2", "CarForward");
    shuttle("CarReverse2", "CarForward");
    EXPECT_TRUE(front.brickWallStart.isOn());
    // No component is given this object, so the escape has to find it in the scene by itself
    // before it can remove it.
    Object ragdoll = Object::create("MorvidRagdoll(Clone)");
    shuttle("CarReverse2", "CarEscape");
    EXPECT_TRUE(front.escapeCam.isOn());
    EXPECT_FALSE(front.escapeCamNoMorvid.isOn() || front.brickWallStart.isOn() || reverse.isOn() || ragdoll);
}
