/*
 * Checks which locks the exit door demands and what follows a refusal or an escape. The fixture
 * wires a door with blank parts; tryKey runs its opening routine and takes the hint text as the
 * answer. Settings are written before the door is made, and a frame passes before its placed locks
 * are counted.
 */
#include "game/flow/exit_door.h"

#include "game/flow/day_test.h"

namespace game {
namespace {

class ExitDoor : public DayTest {
protected:
    ExitDoor() {
        cycle.setEnabled(false);
        world.addScene("EndScene", [] {});
    }

    CheckExitDoor& makeDoor() {
        auto& door = make<CheckExitDoor>();
        for (Wire<>* wire : {&door.extraLock, &door.extraLockHard, &door.extraLockExtreme, &door.CantopenDoorYetText})
            *wire = blank();
        for (std::size_t i = 0; i < 5; ++i) {
            door.padlockCodePL[i] = blank();
            door.battery[i] = blank();
        }
        door.MorvidBone = Object::create("Bones");
        door.Morvid = her;
        door.seeHolder = hand;
        door.player = movement;
        door.blackScreen = black;
        return door;
    }

    /// Whether the door gives, told by the hint not appearing.
    static bool tryKey(CheckExitDoor& door) {
        // An earlier refusal may have left the hint on. It is read straight after run(), so the
        // refusal has to come before the routine first waits.
        door.CantopenDoorYetText.switchOff();
        door.run(door.openExitdoor());
        return !door.CantopenDoorYetText.isOn();
    }
};

TEST_F(ExitDoor, NeedsExactlyTheLocksThatItPlaced) {
    const int extraLocks[] = {1, 0, 2, 3, 1};
    for (int level = 0; level < 5; ++level) {
        for (int option : {0, 1}) {
            SCOPED_TRACE(fmt::format("difficulty {}, option {}", level, option));
            settings().set(key::difficulty, level);
            settings().set(key::extraLocks, option);
            settings().set(key::nextLayout, level + 1);
            CheckExitDoor& door = makeDoor();
            frames(1);
            // The option overrides the table: level 1 has 0 extra locks, but 3 with option 1.
            // Layout level + 1 wraps at five, so level 4 uses spot 0.
            const int extra = option ? 3 : extraLocks[level];
            const auto spot = std::size_t(level + 1) % 5;
            EXPECT_EQ(door.extraLock.isOn() + door.extraLockHard.isOn() + door.extraLockExtreme.isOn(), extra);
            EXPECT_EQ(door.padlockCodePL[spot].isOn(), extra >= 1);
            EXPECT_EQ(door.battery[spot].isOn(), extra >= 2);
            EXPECT_EQ(door.MorvidBone.isOn(), level != 4);

            // Order matters: the five basic locks come first, then the extras as they are added.
            // With extra = 1 the last two flags stay false, so the final success proves that locks
            // not placed are ignored.
            bool* const locks[] = {&door.lampa1ok,     &door.lampa2ok,     &door.planka1Bort,   &door.planka2Bort,
                                   &door.hangLockBort, &door.DpadlockBort, &door.batteryLockOk, &door.extremeLockOk};
            for (int i = 0; i < 5 + extra; ++i) *locks[i] = true;
            for (int shut = 0; shut < 5 + extra; ++shut) {
                *locks[shut] = false;
                EXPECT_FALSE(tryKey(door)) << "lock " << shut;
                *locks[shut] = true;
            }
            EXPECT_TRUE(tryKey(door));
            door.object().destroy();
        }
    }
}

TEST_F(ExitDoor, ARefusalRestartsTheHintAndAnEscapeLoadsTheEnding) {
    settings().set(key::difficulty, int(Difficulty::easy));
    CheckExitDoor& door = makeDoor();
    her.setEnabled(true);
    hand.textTimer = 2;
    EXPECT_FALSE(tryKey(door));
    EXPECT_TRUE(hand.textTimerOnOff && hand.textTimer == 0 && her.isEnabled());

    door.lampa1ok = door.lampa2ok = door.planka1Bort = door.planka2Bort = door.hangLockBort = true;
    EXPECT_TRUE(tryKey(door));
    // The scene change falls between 5.8 and 6.2 seconds after the key.
    play(5.8f);
    EXPECT_TRUE(hand.playerTaken && movement.forwardSpeed == 0 && !her.isEnabled());
    EXPECT_EQ(alphaOf(black), 0.5f);
    play(0.4f);
    EXPECT_EQ(sceneName(), "EndScene");
}

}  // namespace
}  // namespace game
