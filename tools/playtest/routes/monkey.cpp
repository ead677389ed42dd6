/*
 * Plays the game at random for a set number of minutes. Each turn first gets the player back into
 * play, then draws one weighted whim and runs it until it finishes, fails or runs out of time. The
 * time limit works through the session's hook after each frame, which throws Bored out of whatever
 * the whim is waiting for, and the turn catches it. The same hook runs the watchdog's check, and
 * the counts gathered on the way end up in the session's figures.
 */
#include <array>
#include <random>

#include "engine/ui/screen_element.h"
#include "game/interaction/item_table.h"
#include "playtest/body.h"
#include "playtest/escapes.h"
#include "playtest/session.h"
#include "playtest/watchdog.h"
#include "scenes/house/plan.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

/// Ends a whim in the middle.
struct Bored {};

/// Plays at random. Pure flailing would never leave the bedroom, so it mixes that with errands that it may break off.
class Monkey {
public:
    void play() {
        const double end = options().minutes * 60;
        session().afterFrame = [this] {
            watchdog_.check();
            // A whim also ends with the game that it was played in: what it waits for has gone with the house.
            if (session().gameSeconds() > boredAt_ || (boredAt_ != never && sceneName() != "Scene")) throw Bored();
        };
        while (session().gameSeconds() < end) takeTurn(end);
        session().afterFrame = {};
        session().figures["escapes"] = std::to_string(escapes_);
        session().figures["games"] = std::to_string(session().gamesStarted());
        session().figures["heap_growth_mib"] = fmt::format("{:.1f}", watchdog_.heapGrowthMib());
    }

private:
    // While boredAt_ holds this no whim is under way, so the hook neither runs out of time nor
    // minds that the menu is showing.
    static constexpr double never = 1e12;

    float between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
    std::size_t below(std::size_t count) { return random_() % count; }
    Vec2 anyPixel() { return screenSize() * Vec2{between(0, 1), between(0, 1)}; }

    void takeTurn(double end) {
        static constexpr struct {
            int weight;
            float mostSeconds;
            void (Monkey::*act)();
        } whims[] = {
            {20, 6, &Monkey::flail},      {15, 8, &Monkey::stagger},      {12, 25, &Monkey::wander},
            {15, 90, &Monkey::fetchAny},  {8, 25, &Monkey::openAny},      {10, 3, &Monkey::pressAny},
            {8, 3, &Monkey::dropIt},      {4, 40, &Monkey::hide},         {3, 5, &Monkey::pause},
            {2, 30, &Monkey::standAbout}, {3, 400, &Monkey::tryToEscape},
        };
        // A whim that cannot be carried out ends its turn just as boredom does, and the next turn
        // starts afresh.
        try {
            boredAt_ = never;
            comeToPlay();
            // The weights add up to 100, so one of them always takes the draw below zero. A draw
            // of 37 falls to 17 after flail and 2 after stagger, and wander takes it to -10 and is
            // chosen.
            int draw = int(below(100));
            const auto* whim =
                std::find_if(std::begin(whims), std::end(whims), [&](const auto& w) { return (draw -= w.weight) < 0; });
            // Between 0.3 and all of the whim's longest time, so wander gets 7.5 to 25 s, but not
            // past the end of the run.
            boredAt_ = std::min(session().gameSeconds() + whim->mostSeconds * between(0.3f, 1), end);
            // Flailing is the one whim that needs no control over the player, only that there is
            // one.
            if (player() && (hasControl() || whim->act == &Monkey::flail)) (this->*whim->act)();
        } catch (const Bored&) {
        } catch (const Failure&) {
        }
        // Must come before the next frames, or the hook could throw Bored here, outside the try.
        boredAt_ = never;
        frames(2);
    }

    /// Gets through menus and out of whatever holds the player, as far as a player could.
    void comeToPlay() {
        if (sceneName() == "Menu") return newGame();
        if (isShown("Resume")) press("Resume");
        if (!wayOutOfHiding().empty()) press(wayOutOfHiding());
        escapeTrap();
        // Without control the watchdog's two checks below are skipped, as they are about a player
        // who is free to move.
        if (!hasControl()) return wait(0.5f);
        Watchdog::checkPlayerCanMove();
        watchdog_.checkItemsCanBeReached();
    }

    void newGame() {
        // Adds one if the game that has just led back to the menu ended in an escape.
        escapes_ += session().ending().starts_with("escaped");
        wait(0.5f);
        // The first game is played with the settings as they stand; later ones draw a difficulty
        // from 0 to 4 and the extra locks off or on.
        if (session().gamesStarted() > 0) {
            settings().set(game::key::difficulty, int(below(5)));
            settings().set(game::key::extraLocks, int(below(2)));
        }
        // A game that does not start is no mere failed errand. As a plain Failure it would be
        // swallowed by the turn, so it is thrown on as a Violation.
        try {
            startGame();
        } catch (const Failure& failure) {
            throw Violation(failure.what());
        }
    }

    /// Up to five fingers come down, slide and lift, on the controls or anywhere.
    void flail() {
        Step step("flail");
        std::array<std::optional<Finger>, 5> fingers;
        for (; player() && !isShown("Resume"); frames()) {
            auto& finger = fingers[below(fingers.size())];
            // Scaled by the frame rate, so that chances are per second: about eight times a second
            // the chosen finger lifts if it is down, or else comes down, half of those times on a
            // control.
            float chance = between(0, 1) * options().fps;
            if (chance > 8) {
                // A tenth of the way towards a fresh random pixel, which makes for short, jittery
                // slides.
                if (finger) finger->moveTo(finger->pixel() + (anyPixel() - finger->pixel()) * 0.1f);
            } else if (finger) {
                finger.reset();
            } else {
                finger.emplace(chance < 4 ? anyPixel() : anyControl());
            }
        }
    }

    Vec2 anyControl() {
        auto shown = shownElements();
        // With nothing shown, below(0) would divide by zero, hence any pixel instead.
        return shown.empty() ? anyPixel() : shown[below(shown.size())]->screenRect().center();
    }

    void stagger() {
        Step step("stagger");
        LookThumb look;
        StickThumb stick;
        // Walking and looking change independently, about 0.7 times and once a second, so the
        // player also walks sideways and backwards.
        for (Vec3 way = player().forward(), view = way; hasControl(); frames()) {
            if (between(0, options().fps) < 0.7f) way = euler(0, between(0, 360), 0) * axis::forward;
            if (between(0, options().fps) < 1) view = euler(Vec3{between(-80, 80), between(0, 360), 0}) * axis::forward;
            look.turnTowards(view);
            stick.push(way);
        }
    }

    void wander() {
        // The last room in the plan is left out of the draw.
        const plan::Room& room = *plan::rooms[below(plan::rooms.size() - 1)];
        walkTo({between(room.fromX, room.toX), room.floor, between(room.fromZ, room.toZ)}, 2);
    }

    void fetchAny() { fetch(Item(below(game::itemCount))); }

    void openAny() {
        static constexpr std::string_view tags[] = {
            "innerdoorOpen", "innerdoorClosed", "innerdoorLocked",    "smalldoorOpen",    "smalldoorClosed",
            "garde1Open",    "garde1Closed",    "loda1Open",          "loda1Closed",      "loda2Open",
            "loda2Closed",   "kylClosed",       "kitchenDoor1Closed", "microdoor",        "window",
            "bastuspakOff",  "bastubomUppe",    "bastubomNere",       "secretdoorbutton", "giljotinspak",
            "brokencardoor", "handskfack",      "bakluckaLocked",     "motorhuvOpen"};
        open(tagged(tags[below(std::size(tags))]));
    }

    void pressAny() {
        for (int i = 0; i < 3 && hasControl(); ++i) tap(anyControl());
    }

    void dropIt() {
        if (heldItem()) drop();
    }

    void hide() {
        const plan::Spot spots[] = {plan::bed1, plan::bed2, plan::bed3, plan::houseCoffin, plan::yardCoffin};
        // In the same order as the spots, since one index picks from both.
        constexpr std::string_view buttons[] = {"BedButton1", "BedButton2", "BedButton3", "CoffinButton",
                                                "CoffinButtonBackyard"};
        std::size_t which = below(std::size(spots));
        walkTo(spots[which].inFront(1));
        press(buttons[which]);
        // Neither climbs out again on purpose; the next turn does that before it draws another
        // whim.
        between(0, 1) < 0.5f ? flail() : standAbout();
    }

    void pause() {
        // The menu is left open for the next turn to close with Resume.
        press("OptionButton");
        wait(0.3f);
    }

    void standAbout() { wait(30); }

    void tryToEscape() {
        // Odd games try the door and even ones the car, so both ways out get their turn in a long
        // run.
        if (session().gamesStarted() % 2) return leaveByTheDoor();
        repairCar();
        openGarage();
        startCar();
        while (session().ending().empty()) driveForward();
    }

    // The one source of chance here, so a seed fixes the sequence of draws.
    std::mt19937_64 random_{options().seed};
    Watchdog watchdog_;
    int escapes_ = 0;
    double boredAt_ = never;
};

const Route route{"monkey", [] { Monkey().play(); }};

}  // namespace
}  // namespace playtest
