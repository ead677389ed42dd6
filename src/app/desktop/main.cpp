/*
 * Runs the game as a desktop program. The command line becomes options, which become a window, a
 * pack path and a way to open the settings; a loop then draws frames until the player leaves. Bad
 * options are reported by throwing, and `main` turns any standard exception into one line on
 * stderr and exit status 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/game_app.h"

namespace {

namespace fs = std::filesystem;

struct CommandLine {
    std::string size = "1280x720";
    bool fullscreen = false;
    std::string settings, config;
};

/// An exit status if the command line has said all there is to do.
std::optional<int> parse(int argc, char** argv, CommandLine& options) {
    CLI::App parser("Morvid: you have five days to get out of her house.", "morvid");
    parser.set_version_flag("--version", "Morvid " MORVID_VERSION, "Print the version and exit");
    parser.add_option("--size", options.size, "The window's size in pixels (1280x720)")->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--settings", options.settings, "Keep the settings here, not in the user's data folder")
        ->type_name("FILE");
    parser.add_option("--config", options.config, "Adverts and links: see morvid.example.toml")->type_name("FILE");
    // CLI::Success, thrown for --help and --version, is itself a ParseError, so it must be caught
    // first; otherwise asking for help would end as an error.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return parser.exit(done);
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see morvid --help)", error.what()));
    }
    return std::nullopt;
}

engine::Window::Options windowOptions(const CommandLine& options) {
    engine::Window::Options window{.title = "Morvid", .fullscreen = options.fullscreen};
    char more = 0;
    // The trailing %c catches leftovers: "1280x720" reads two items and passes, while "1280x720px"
    // reads three and fails. At most five characters are read for each number, so neither can
    // overflow an int.
    const bool read = std::sscanf(options.size.c_str(), "%5dx%5d%c", &window.width, &window.height, &more) == 2;
    if (!read || std::min(window.width, window.height) < 120 || std::max(window.width, window.height) > 16384)
        throw std::runtime_error("--size wants a width and a height from 120 to 16384, such as 1280x720");
    return window;
}

/// Beside the program in a build folder, and under share/ in an installed copy.
fs::path findPack() {
    const fs::path installed = engine::programFolder() / MORVID_DATA_FROM_PROGRAM / "morvid.pack";
    const fs::path beside = engine::programFolder() / "morvid.pack";
    std::error_code ignored;
    // With the pack in neither place, the path beside the program is returned, so the caller may
    // get a path that does not exist.
    return !fs::exists(beside, ignored) && fs::exists(installed, ignored) ? installed : beside;
}

void openSettings(engine::Settings& settings, const std::string& chosenFile) {
    if (!chosenFile.empty()) return settings.open(chosenFile);
    const fs::path folder = engine::userDataFolder("morvid");
    if (folder.empty())
        return engine::logWarning("there is no user data folder, so settings are not kept: use --settings");
    settings.open(folder / "settings.txt");
}

void play(const CommandLine& options) {
    app::GameApp::Setup setup{.pack = findPack(), .window = windowOptions(options), .seed = std::random_device()()};
    if (!options.config.empty()) setup.configuration = engine::readConfiguration(options.config);
    // The lambda holds `options` by reference, which works because the GameApp constructor calls
    // it while `options` is still alive in `main`.
    setup.openSettings = [&](engine::Settings& settings) { openSettings(settings, options.settings); };
    app::GameApp game(setup);
    while (game.frame()) game.window().waitForNextFrame();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CommandLine options;
        if (const auto status = parse(argc, argv, options)) return *status;
        play(options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "morvid: %s\n", error.what());
        return 1;
    }
}
