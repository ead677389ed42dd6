/*
 * Runs one route from the command line and reports it as a line of JSON. The arguments fill the
 * shared options before the Session is made; play() then launches the game and runs a built-in
 * route or a script, turning a failure into a false result. The exit code is 0 for a pass, 1 for a
 * failed route and 2 for an exception that play() does not catch.
 */
#include <CLI/CLI.hpp>
#include <chrono>

#include "playtest/session.h"

namespace {

using namespace playtest;

void declareOptions(CLI::App& app, std::string& route) {
    Options& chosen = options();
    std::string known;
    for (const auto& entry : routes()) known += " " + entry.first;
    app.add_option("route", route, "The path of a script, or one of:" + known)->required();

    // The position in this list becomes the Difficulty, so the order has to match that enum:
    // "hard" gives 2. The membership check keeps out unknown names, which would give 5.
    static const std::vector<std::string> difficulties{"normal", "easy", "hard", "extreme", "practice"};
    app.add_option_function<std::string>(
           "--difficulty",
           [&chosen](const std::string& name) {
               chosen.difficulty =
                   Difficulty(std::find(difficulties.begin(), difficulties.end(), name) - difficulties.begin());
           })
        ->check(CLI::IsMember(difficulties));
    app.add_option("--layout", chosen.layout, "Where the items lie")->check(CLI::Range(1, 5));
    app.add_flag("--extra-locks", chosen.extraLocks, "All the exit door's locks");
    app.add_option_function<std::string>(
           "--enemy",
           [&chosen](const std::string& word) {
               // Both fields are set only if the option is given, so "on" differs from leaving it
               // out.
               chosen.noEnemy = word == "off";
               chosen.enemy = !chosen.noEnemy;
           },
           "Off sends Morvid far out of the house before she first walks, in every game of the run; a route that has "
           "to meet her then fails")
        ->check(CLI::IsMember({"on", "off"}));
    app.add_option("--seed", chosen.seed);
    app.add_option("--fps", chosen.fps)->check(CLI::Range(10.0f, 500.0f));
    app.add_option_function<std::pair<int, int>>(
           "--size", [&chosen](const std::pair<int, int>& size) { chosen.size = Vec2(size.first, size.second); },
           "WIDTHxHEIGHT")
        ->delimiter('x')
        ->check(CLI::Range(100, 8192));
    app.add_option("--minutes", chosen.minutes, "Game time for the routes that have no end")
        ->check(CLI::PositiveNumber);
    app.add_option("--escape", chosen.escape, "The way out, for the routes that play a whole game")
        ->check(CLI::IsMember({"door", "car"}));
    app.add_option("--shots", chosen.shots, "The folder for pictures");
    app.add_flag("--profile", chosen.profile, "Draws every frame and measures it");
    app.add_flag("-v,--verbose", chosen.verbose, "Prints each step as it begins");
    app.add_flag("--sound", chosen.sound, "Plays the sound, in real time, on the device that OpenAL chooses");
}

bool play(const std::string& route) {
    try {
        session().launch();
        auto known = routes().find(route);
        // A built-in route takes precedence over a script whose path is the same word.
        known != routes().end() ? known->second() : playScript(route);
        // A route that reached its end still fails if errors were logged on the way.
        expect(session().errors().empty(), "no error in the log");
        return true;
    } catch (const std::runtime_error& failure) {
        fmt::print("FAILED: {}\n", failure.what());
        // Emptied before the picture is taken, so that a hook left by the route cannot interfere
        // with it.
        session().afterFrame = {};
        shot("failure");
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays the game by touch, without a window, as fast as it can.");
    std::string route;
    declareOptions(app, route);
    CLI11_PARSE(app, argc, argv);

    try {
        const auto start = std::chrono::steady_clock::now();
        Session run;
        const bool passed = play(route);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

        run.closeProfile();
        std::string more;
        // Each figure brings its own leading comma, so the JSON stays valid when there are none.
        for (const auto& figure : run.figures) more += fmt::format(R"(, "{}": {})", figure.first, figure.second);
        // Doubled braces print as single ones. A failure hides any ending that was reached; a
        // route that passes without an ending reports "passed", otherwise the ending itself is the
        // outcome.
        fmt::print(
            R"({{"outcome": "{}", "days": {}, "game_seconds": {:.1f}, "wall_seconds": {:.2f}, "hash": "{:016x}"{}}})"
            "\n",
            !passed                ? "failed"
            : run.ending().empty() ? "passed"
                                   : run.ending(),
            run.day(), run.gameSeconds(), wall.count(), world().stateHash(), more);
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
