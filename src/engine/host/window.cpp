/*
 * Opens an OpenGL ES 3 window through SDL and paces the loop that draws in it. Building a Window
 * builds its State, which starts the video driver, then makes the window, its context and the
 * event pump, each step needing the one before. A failure in the first three throws HostError. The
 * timing methods share one time stamp: takeElapsedSeconds sets it and waitForNextFrame measures
 * from it, so a host loop has to call both in every frame.
 */
#include "engine/host/window.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/host/event_pump.h"

namespace engine {
namespace {

// The release function is part of the type: the constant converts to a function pointer when the
// deleter is called, so no pointer to it has to be passed in or stored.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

double now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
#ifdef __linux__
        // Left to itself, the library falls back on drawing to nowhere.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
        // A failed start gives an empty name and so ends in the same error as a driver that starts
        // but shows nothing.
        const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
        if (!driver.empty() && driver != "offscreen" && driver != "dummy") return;
        // A constructor that throws gets no destructor call, so SDL has to be shut down here.
        SDL_Quit();
        throw HostError("there is no display to open a window on: start the game from a desktop session");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

template <class T>
T* orNoGraphics(T* made) {
    if (!made)
        throw HostError(
            fmt::format("OpenGL ES 3 is not available ({}): install or update the graphics driver", SDL_GetError()));
    return made;
}

SDL_Window* createWindow(const Window::Options& options) {
    // SDL reads these attributes while it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return orNoGraphics(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height, flags));
}

}  // namespace

struct Window::State {
    explicit State(const Options& options)
        : window(createWindow(options)),
          context(orNoGraphics(SDL_GL_CreateContext(window.get()))),
          events(window.get()) {}

    // The order matters: members are destroyed from the last to the first, so the context goes
    // before its window, and SDL quits after both.
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    EventPump events;
    double lastFrame = now();
};

// The swap interval applies to the current context, which building the State has just made
// current.
Window::Window(const Options& options) : state_(std::make_unique<State>(options)) { SDL_GL_SetSwapInterval(1); }
Window::~Window() = default;

void Window::pumpEvents() { state_->events.pump(); }
void Window::present() { SDL_GL_SwapWindow(state_->window.get()); }
bool Window::closeRequested() const { return state_->events.closeRequested(); }

bool Window::isHidden() const {
    return SDL_GetWindowFlags(state_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

float Window::takeElapsedSeconds() {
    const double time = now();
    return float(time - std::exchange(state_->lastFrame, time));
}

void Window::waitForNextFrame() {
    if (isHidden()) {
        // Returns early when an event arrives. The null pointer leaves that event in the queue for
        // the next pumpEvents.
        SDL_WaitEventTimeout(nullptr, 250);
        return;
    }
    // Presenting normally waits for the display. Where a driver does not, this keeps the loop from spinning; it stops
    // short of a whole frame so that it never makes one late.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state_->window.get()), &mode);
    // At 60 Hz the target is 15 ms after the stamp, so a frame that took 4 ms sleeps for 11. An
    // unknown refresh rate reads as 0 and counts as 60.
    const double left = 0.9 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60) - (now() - state_->lastFrame);
    if (left > 0) SDL_Delay(Uint32(left * 1000));
}

std::filesystem::path programFolder() {
    const Owned<char, SDL_free> path(SDL_GetBasePath());
    // The result copies the text before SDL's own string is freed.
    return path ? path.get() : ".";
}

std::filesystem::path userDataFolder(const std::string& gameName) {
    const Owned<char, SDL_free> path(SDL_GetPrefPath("", gameName.c_str()));
    return path ? path.get() : "";
}

void openInBrowser(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) logWarning("{} could not be opened: {}", link, SDL_GetError());
}

}  // namespace engine
