/*
 * Checks the scenes that close a game: whom the door ending shows, how long each ending runs, and
 * what becomes of the stored teddy. The endings move to the Menu scene by themselves, and the
 * tests measure the game time until that happens. The door and car endings clear the teddy
 * setting, while a game over leaves it as it was.
 */
#include "game/flow/endings.h"

#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "game/common/stored_settings.h"
#include "game/flow/game_over.h"
#include "game/frontend/return_to_menu.h"
#include "support/world_test.h"

namespace game {
namespace {

class Endings : public WorldTest {
protected:
    Endings() {
        // Both scenes are empty: the menu is recognised by its name alone, and the stage is there
        // to leave it again.
        world.addScene("Menu", [] {});
        world.addScene("Stage", [] {});
    }

    /// Plays on until the menu is up.
    float secondsToMenu() {
        // Gives up after 60 seconds, so an ending that does not reach the menu fails the check of
        // its length and does not hang the test. Returns 0 at once if the menu is already up.
        const double from = gameTime();
        while (sceneName() != "Menu" && gameTime() < from + 60) frames(1);
        return float(gameTime() - from);
    }
};

TEST_F(Endings, EachDoorEndingShowsItsOwnCastAndReturnsToTheMenu) {
    for (bool practice : {false, true}) {
        for (bool withTeddy : {false, true}) {
            SCOPED_TRACE(fmt::format("practice {}, teddy {}", practice, withTeddy));
            // The round before ended in the menu, where secondsToMenu would return 0 at once.
            world.load("Stage");
            settings().set(key::difficulty, practice ? 4 : 0);
            settings().set(key::teddyInPlace, withTeddy);
            auto& end = make<startEndScene>();
            // All start switched off, so whatever is on later was switched on by the ending.
            for (Wire<>* wire : {&end.cam1, &end.cam2, &end.morvid1, &end.morvid3Home, &end.teddy, &end.theEndText1})
                *wire = Object::create("Prop").switchOff();
            end.ombreliseTexture = make<Renderer>();
            play(9);
            EXPECT_EQ(end.cam1.isOn(), !withTeddy);
            EXPECT_EQ(end.cam2.isOn(), withTeddy);
            EXPECT_EQ(end.morvid1.isOn(), !withTeddy && !practice);
            EXPECT_EQ(end.teddy.isOn(), withTeddy && !practice);
            EXPECT_EQ(end.morvid3Home.isOn(), practice);
            EXPECT_EQ(end.theEndText1.isOn(), !practice);
            EXPECT_EQ(fog().endDistance == 0, !practice);
            EXPECT_EQ(end.ombreliseTexture->material.color.a < 0.5f, withTeddy);
            // Comes on top of the 9 seconds played above: about 13.7 in all, or 21.7 in practice.
            EXPECT_NEAR(secondsToMenu(), practice ? 12.7f : 4.7f, 0.2f);
            EXPECT_EQ(settings().get(key::teddyInPlace), 0);
        }
    }
}

TEST_F(Endings, TheCarEndingForgetsTheTeddy) {
    settings().set(key::teddyInPlace, 1);
    auto& end = make<theEndCarEscape>();
    end.GameController = make<FetchAds>();
    // With waits of 2 and 3 the ending is expected to take 6 seconds, one more than their sum.
    end.time = 2;
    end.time2 = 3;
    EXPECT_NEAR(secondsToMenu(), 6, 0.15f);
    EXPECT_EQ(settings().get(key::teddyInPlace), 0);
}

TEST_F(Endings, EachGameOverRunsItsLengthAndKeepsTheTeddy) {
    const std::pair<Sequence (playerDead::*)(), float> gameOvers[] = {
        {&playerDead::startEndScene, 27}, {&playerDead::startEndScene2, 23.6f}, {&playerDead::gameOverNoMorvid, 7.5f}};
    settings().set(key::teddyInPlace, 1);
    for (const auto& gameOver : gameOvers) {
        world.load("Stage");
        auto& dead = make<playerDead>();
        dead.gameController = make<FetchAds>();
        // Picks the sequence by its member pointer and runs it on a component made anew for each
        // round.
        dead.run((dead.*gameOver.first)());
        EXPECT_NEAR(secondsToMenu(), gameOver.second, 0.4f);
    }
    // Counted over all three rounds, so one of the game overs does not log it.
    EXPECT_EQ(timesLogged("show ads"), 2);
    EXPECT_EQ(settings().get(key::teddyInPlace), 1);
}

}  // namespace
}  // namespace game
