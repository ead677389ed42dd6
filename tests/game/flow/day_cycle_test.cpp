/*
 * Checks the run of days from the first morning to the game over: the titles and fades, the house
 * that each difficulty and layout sets up, what each lost day changes, and the extra day. Tests
 * either play through whole days with the times of the fixture or call the start again to set up
 * several games without playing them. Settings are stored before the start reads them, and some
 * results are read back from there.
 */
#include "engine/render/lighting.h"
#include "game/flow/day_test.h"

namespace game {
namespace {

class DayCycle : public DayTest {
protected:
    /// The layout that is switched on, from 1; 0 for none.
    int layoutInUse() const {
        for (std::size_t i = 0; i < cycle.OP.size(); ++i)
            if (cycle.OP[i][0].isOn()) return int(i) + 1;
        return 0;
    }
    // The old layout goes off first, because layoutInUse returns the lowest number that is on and
    // a leftover could hide the new one.
    void startGameAgain() {
        for (const auto& layout : cycle.OP) layout[0].switchOff();
        cycle.onStart();
    }
};

TEST_F(DayCycle, TheFirstMorningHandsOverInOrder) {
    settings().set(key::fogOnExtreme, 1);
    // The title and the fog are up at 6.5 seconds. At 16.5 the player has control while she is
    // still off, and she is enabled within the second after that.
    play(6.5f);
    EXPECT_GT(alphaOf(cycle.days[0]), 0.9f);
    EXPECT_TRUE(fog().on);
    play(10);
    EXPECT_FALSE(black.isOn());
    EXPECT_TRUE(player.isOn() && joystick.isOn());
    EXPECT_FALSE(her.isEnabled());
    EXPECT_EQ(camera.get<Camera>()->farPlane, 35) << "only the fog option shortens the view";
    play(1);
    EXPECT_TRUE(her.isEnabled());
    EXPECT_EQ(cycle.daysCounter, 1);
}

TEST_F(DayCycle, TheFirstLayoutIsPlayedTwiceAndThenTheyRotate) {
    frames(1);
    const int first = layoutInUse();
    ASSERT_NE(first, 0);
    for (int game = 0; game < 6; ++game) {
        startGameAgain();
        // The first start was made by the frame above, so game 0 is the second one and repeats its
        // layout. If that was 3, the six games give 3, 4, 5, 1, 2, 3.
        EXPECT_EQ(layoutInUse(), (first - 1 + game) % 5 + 1);
    }
}

TEST_F(DayCycle, UnplayableStoredValuesAreDroppedWithAWarning) {
    settings().set(key::difficulty, 9);
    settings().set(key::nextLayout, -2);
    dropUnplayableSettings();
    // One warning for each of the two values. The game then starts with a layout and a picture all
    // the same.
    EXPECT_EQ(timesLogged("DiffData") + timesLogged("randomNR"), 2);
    frames(1);
    EXPECT_NE(layoutInUse(), 0);
    EXPECT_TRUE(cycle.tavla.isOn());
}

TEST_F(DayCycle, EachDifficultySetsUpItsOwnHouse) {
    struct Row {
        bool boards, extremeBoards, picture, message;
    };
    // One row for each difficulty from 0 to 4, in the order of the fields above.
    const Row rows[] = {{1, 0, 1, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 1, 1}};
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(level);
        switchOff(cycle.KnarrandeGolvExtreme, cycle.tavla, cycle.MorvidMessage);
        // Set to the opposite of what is expected, so the start has to change it in either case.
        cycle.KnarrandeGolv.setOn(!rows[level].boards);
        for (const Object& place : cycle.tavelBitPlaces) place.switchOff();
        settings().set(key::difficulty, level);
        startGameAgain();
        EXPECT_EQ(cycle.KnarrandeGolv.isOn(), rows[level].boards);
        EXPECT_EQ(cycle.KnarrandeGolvExtreme.isOn(), rows[level].extremeBoards);
        EXPECT_EQ(cycle.tavla.isOn(), rows[level].picture);
        EXPECT_EQ(cycle.MorvidMessage.isOn(), rows[level].message);
        int places = 0;
        for (const Object& place : cycle.tavelBitPlaces) places += place.isOn();
        // One place is switched on where there is a picture, and none where there is not.
        EXPECT_EQ(places, int(rows[level].picture));
    }
}

TEST_F(DayCycle, FiveDaysPassAndTheSixthMorningIsTheGameOver) {
    play(secondsToFirstMorning);
    // The counter starts at 1, so the first loss leads to day 2 and the fifth to the sixth
    // morning.
    loseADay();
    EXPECT_TRUE(cycle.doorRoom1.hasTag("innerdoorLocked") && movement.day2);
    her.playerHaveTeddy = true;
    loseADay();
    EXPECT_TRUE(cycle.doorRoom2.hasTag("innerdoorLocked") && movement.day3 && !movement.day2);
    EXPECT_FALSE(her.playerHaveTeddy || cycle.bloodOnBed.isOn());
    loseADay();
    EXPECT_TRUE(cycle.bloodOnBed.isOn());
    loseADay();
    EXPECT_FALSE(cycle.day5LastDayText.isOn()) << "it has been shown";
    EXPECT_TRUE(player.isOn() && movement.day3);
    loseADay();
    EXPECT_TRUE(gameOver.endSceneRunning);
    // The next game over will be the other one; the test below starts from this value and sees it
    // go back to 0.
    EXPECT_EQ(settings().get(key::nextGameOver), 1);
}

TEST_F(DayCycle, TheWholePictureGivesASixthDay) {
    settings().set(key::nextGameOver, 1);
    play(secondsToFirstMorning);
    // Jumps to the fourth day, so the losses below lead to the fifth day, the extra sixth and the
    // game over.
    cycle.daysCounter = 4;
    cycle.tavelbit = {true, true, true, true};
    frames(1);
    // Reads the flag and lowers it at once, so that a message sent again on a later day would be
    // noticed.
    EXPECT_TRUE(std::exchange(cycle.playerGetExtraDay->textOnOff, false));
    loseADay();
    EXPECT_FALSE(cycle.playerGetExtraDay->textOnOff) << "the message comes once";
    // These pictures start switched on and go off once they have been shown. The text for a last
    // day is therefore still unused, while the plain one for day five has had its turn.
    EXPECT_TRUE(cycle.day5LastDayText.isOn() && !cycle.dayTexts[4].isOn());
    loseADay();
    EXPECT_TRUE(player.isOn());
    loseADay();
    EXPECT_TRUE(gameOver.endScene2.isOn());
    EXPECT_EQ(settings().get(key::nextGameOver), 0);
}

TEST_F(DayCycle, PracticeLocksNoDoorAndEndsWithTheWordsAlone) {
    settings().set(key::difficulty, int(Difficulty::practice));
    play(secondsToFirstMorning);
    loseADay();
    EXPECT_FALSE(cycle.doorRoom1.hasTag("innerdoorLocked"));
    cycle.daysCounter = 5;
    capture.morvidTakePlayer = true;
    // No morning follows the last day, so the end of the day alone is played.
    play(secondsToEndOfDay);
    EXPECT_TRUE(gameOver.gameOverText.isOn());
    EXPECT_FALSE(gameOver.cam1.isOn() || gameOver.endScene2.isOn() || settings().has(key::nextGameOver));
}

TEST_F(DayCycle, AStrayTeddyGoesHomeUnlessItHasFoundItsPlace) {
    cycle.Teddy = Template("Teddy", [](Object) {});
    cycle.TeddyPos = start;
    play(secondsToFirstMorning);
    const Object stray = cycle.Teddy.spawn();
    loseADay();
    EXPECT_FALSE(stray);
    // The stray is gone and a new teddy stands at its home, found by the name that the template
    // gives.
    EXPECT_EQ(findNamed("Teddy").position(), start.position());

    const Object placed = cycle.Teddy.spawn();
    // Tells the cycle that the teddy has found its place, so the next morning must leave it alone.
    cycle.ombreliseAppeard = true;
    loseADay();
    EXPECT_TRUE(placed);
}

}  // namespace
}  // namespace game
