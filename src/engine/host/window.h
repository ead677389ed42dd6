#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/input/desktop_controls.h"

namespace engine {

/// Its text is one plain line that says what to do.
class HostError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's window, with an OpenGL ES 3 context that is current for as long as it lives, and all the input that
/// comes through it. The world must outlive it.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280, height = 720;
        bool fullscreen = false;
    };

    /// Throws HostError if there is no display, or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    /// Passes all that has happened since the last call on to `input()`. It never waits.
    void pumpEvents();
    /// Shows what has been drawn.
    void present();
    /// For a host that runs its own loop: sleeps until it is time for another frame.
    void waitForNextFrame();

    bool isHidden() const;
    bool closeRequested() const;
    /// Real seconds since the last call.
    float takeElapsedSeconds();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Where the running program is.
std::filesystem::path programFolder();
/// The user's own folder for the game, made if need be. Empty if there can be none.
std::filesystem::path userDataFolder(const std::string& gameName);
/// No shell comes between.
void openInBrowser(const std::string& link);

}  // namespace engine
