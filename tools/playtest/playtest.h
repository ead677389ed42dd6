#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/scene.h"
#include "game/common/stored_settings.h"
#include "game/interaction/item.h"

/// The verbs that routes are written in. They may read the scene, but they act by touches alone. Each runs as many
/// frames as it needs, and throws Failure if it cannot be done.
///
///     void safe() {
///         startGame();
///         useOn(Item::safeKey, "safedoor");
///         expect(!findTagged("safedoor"), "the safe is open");
///     }
///     const Route route{"safe", safe};
namespace playtest {

using namespace engine;
using game::Difficulty;
using game::Item;

struct Options {
    Difficulty difficulty = Difficulty::normal;
    int layout = 0;  ///< 0: the game draws one.
    bool extraLocks = false;
    /// False sends Morvid far out of the house before she first walks, and keeps her there for the whole game. A route
    /// may change it only before a game starts; it holds her for a while with keepHerOut().
    bool enemy = true;
    /// `--enemy off`: she is sent away in every game of the run, whatever a route asks for.
    bool noEnemy = false;
    std::uint64_t seed = 1;
    float fps = 50;
    Vec2 size{1280, 720};
    float minutes = 1;
    std::string escape = "door";  ///< "door" or "car", for the routes that play a whole game.
    std::string shots;            ///< The folder for pictures; empty for none.
    bool profile = false;
    bool verbose = false;
    bool sound = false;  ///< Plays on the sound device, and so in real time.
};
Options& options();

/// Defining one of these makes a route known.
struct Route {
    Route(std::string name, std::function<void()> play);
};

/// Its text also names the steps in progress, where the player stood and what the view ray met.
class Failure : public std::runtime_error {
public:
    explicit Failure(std::string_view reason);
};
/// The player was caught, trapped or killed in the middle of a verb.
class LostControl : public Failure {
public:
    using Failure::Failure;
};

/// While it lives, a failure's report names it.
class Step {
public:
    explicit Step(std::string what);
    ~Step();
    Step(const Step&) = delete;
};

// Time and checks.

using Condition = std::function<bool()>;
void frames(int count = 1);
void wait(float seconds);
/// Whether the condition came true within the time.
bool waitFor(const Condition& condition, float seconds);
void waitUntil(const Condition& condition, float seconds, std::string_view what);
void expect(bool holds, std::string_view what);
/// Takes a picture, if the run has a folder for them.
void shot(std::string_view name);

// Games.

/// Goes from the menu into the house, and waits until the player can move. Difficulty, layout and locks are stored as
/// `options()` has them at the first call only.
void startGame();
void waitForControl(float seconds = 60);
void waitForMenu(float seconds = 120);
/// Ends the program and starts it again, with the settings that it has stored.
void relaunch();

// Reading the scene.

/// The object named "Player", also while it is switched off.
Object player();
Vec3 feet();
bool hasControl();
int day();
std::optional<Item> heldItem();
/// The first object of that name, on or off. It must exist.
Object named(std::string_view name);
/// The nearest active object with that tag. It must exist.
Object tagged(std::string_view tag);
/// What the view ray rests on, within the hand's reach.
Object inView();

// The screen. A button is given by its object's name, or by the text that it shows.

bool isShown(std::string_view button);
void tap(Vec2 pixel);
/// Waits a moment for the button to show, then taps it.
void press(std::string_view button);
/// Rests a finger on the button until the condition is true, or for all the time if there is none.
void hold(std::string_view button, float seconds, const Condition& until = {});
void swipe(Vec2 fromPixel, Vec2 toPixel, float seconds);

// The body.

void lookAt(Vec3 point);
void setCrouched(bool crouched);
/// Finds the way over all storeys to a point on or above a floor: opens doors, crouches where it is low, solves the
/// Obstacle that the point lies behind, and tries another way when it is blocked. It never jumps down anywhere.
void walkTo(Vec3 point, float within = 0.3f);
/// Faces the point and pushes the stick, whatever is in the way, until it is there or `until` is true.
void walkStraightTo(Vec3 point, const Condition& until = {});
/// Whether there is a way there as the house is now.
bool canWalkTo(Vec3 point, float within = 0.5f);
/// The points along the shortest walk between two points, none if there is no way.
std::vector<Vec3> wayBetween(Vec3 from, Vec3 to);
/// The length of that walk, infinite if there is none.
float wayLength(Vec3 from, Vec3 to);
/// From now on, ways lead through this place only when there is no other. Set bear traps are always avoided.
void avoid(const Bounds& place);
/// The same for the surroundings of something that moves, whenever it is active.
void avoid(Object walker, float distance);

// The hands.

/// Goes to where the object can be seen and reached, opening what it lies in, and puts the view ray on it.
void approach(Object target);
/// Approaches and presses the use button.
void use(Object target);
/// Approaches and presses the Open button, then waits for a door or drawer to come to rest.
void open(Object target);
/// Finds the item wherever it lies, solves the Obstacle in front of it, and takes it. Nothing to do if it is in hand.
void fetch(Item item);
/// Clears the way to the nearest object with that tag, fetches the item, and uses it there.
void useOn(Item item, std::string_view targetTag);
void drop();

/// Looks at the bear trap that holds the player, and holds its button until it lets go. False if none does.
bool escapeTrap();

/// Defining one of these teaches `walkTo`, `approach` and `fetch` how to get at what lies in some place.
struct Obstacle {
    struct Rule {
        std::string name;
        /// What lies in here is behind the obstacle.
        Bounds place;
        /// Read from the scene, so that it stays right after a lost day.
        Condition isSolved;
        std::function<void()> solve;
        /// What it keeps is switched off until it is solved, so it is tried when an item is nowhere to be seen.
        bool hidesItsPrize = false;
        /// It is the other way round: it keeps a player who is in its place from all that is outside.
        bool shutsIn = false;
    };
    explicit Obstacle(Rule rule);
};
/// Solves the obstacle of that name, unless it is solved.
void solve(std::string_view obstacle);
bool isSolved(std::string_view obstacle);
/// Whether the point lies behind an obstacle that is not solved as the house is now, such as a shelf shut again.
bool isBehindAnObstacle(Vec3 point);

}  // namespace playtest
