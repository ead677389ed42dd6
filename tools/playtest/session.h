#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/sound_output.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"

namespace playtest {

class Pictures;
class Profiler;

/// One run of the game without a window: its world, its stored settings, and what has come of it so far.
class Session {
public:
    Session();
    ~Session();

    void launch();
    /// Launches as if the game had never been played.
    void launchAfresh();
    void frame();
    void shot(std::string_view name);
    /// From now on, until it is called with false, she is out of play wherever she is: in a new game too.
    void holdMorvid(bool held);
    /// Sent far away for the whole game: by `--enemy off`, or by a route that does not meet her.
    bool isMorvidAway() const;
    bool isHoldingMorvid() const { return holdingMorvid_; }
    /// False, and no picture, while the screen has faded to black.
    bool shotUnlessDark(std::string_view name);
    /// Adds what has been measured, if anything, to `figures`.
    void closeProfile();

    double gameSeconds() const { return gameSeconds_; }
    /// Counts the loads of the house.
    int gamesStarted() const { return gamesStarted_; }
    Object player() const { return player_; }
    int day() const { return day_; }
    /// How the last game ended; empty if none has.
    const std::string& ending() const { return ending_; }
    const std::vector<std::string>& errors() const { return errors_; }

    /// Runs after each frame, unless it is running already: for a route's standing checks and reflexes.
    std::function<void()> afterFrame;
    /// Runs after each frame, whatever the route does. It must not play.
    std::function<void()> onlooker;
    /// What is being done, outermost first.
    std::vector<std::string> steps;
    /// More members for the last line of output, as JSON values.
    std::map<std::string, std::string> figures;

private:
    void watchScenes();
    void watchMorvid();

    std::vector<std::string> errors_;
    LogRedirect log_;
    std::string storedSettings_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<Profiler> profiler_;
    std::unique_ptr<SoundOutput> sound_;
    std::chrono::steady_clock::time_point soundStart_;
    std::unique_ptr<World> world_;

    double gameSeconds_ = 0;
    Object player_;
    int gamesStarted_ = 0, day_ = 0;
    std::string ending_;
    bool inAfterFrame_ = false;

    bool holdingMorvid_ = false;
    Object morvid_;
    bool isAway_ = false, isHeld_ = false, gameHasHerOn_ = false;
    int heldOnDay_ = 0;
};

Session& session();

const std::map<std::string, std::function<void()>>& routes();
/// Plays a text file of verbs, one to a line.
void playScript(const std::string& path);
std::string describe(Vec3 point);
std::string describe(Object object);

}  // namespace playtest
