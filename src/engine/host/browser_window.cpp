/*
 * Runs the engine's window on the page's canvas through WebGL2. Each pump measures the screen,
 * drains the page's event queue and then updates the desktop controls, whose wish to capture the
 * mouse goes back to the page. Fingers and tilt go straight to the input, while keys and the mouse
 * pass through the desktop controls. Frame times come from the page's clock.
 */
#include <emscripten/html5.h>

#include "engine/host/page.h"
#include "engine/host/window.h"
#include "engine/input/input.h"

namespace engine {
namespace {

/// In the order of `keys` in web/page/input.js.
constexpr KeyCode keys[] = {KeyCode::w, KeyCode::a, KeyCode::s, KeyCode::d,     KeyCode::c,     KeyCode::e,
                            KeyCode::f, KeyCode::q, KeyCode::r, KeyCode::space, KeyCode::enter, KeyCode::escape};

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE createContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    // An opaque canvas, so that alpha left in the frame does not let the page show through.
    attributes.alpha = false;
    attributes.antialias = false;
    // Any extension that the renderer wants must then be enabled by name.
    attributes.enableExtensionsByDefault = false;
    const auto context = emscripten_webgl_create_context("#canvas", &attributes);
    // Emscripten reports failure as zero or a negative number.
    if (context <= 0) throw HostError("WebGL2 is not available");
    emscripten_webgl_make_context_current(context);
    return context;
}

void followScreen() {
    page::Screen screen;
    page::pageMeasure(&screen);
    input().setScreen({screen.width, screen.height}, {screen.safeX, screen.safeY, screen.safeWidth, screen.safeHeight});
}

}  // namespace

/// The page's canvas. The browser runs the loop and shows each frame by itself.
struct Window::State {
    // Passes one event on. For key events `id` must be an index into `keys`, from 0 to 11, as it
    // is not checked here.
    void handle(page::EventKind kind, const page::Event& event);

    // Made along with the state, so a failure throws out of the window's constructor.
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = createContext();
    DesktopControls desktop;
    double lastFrame = 0;
    // Starts true because `lastFrame` is still 0: the first frame would otherwise last as long as
    // the page's clock has run.
    bool stoodStill = true;
};

void Window::State::handle(page::EventKind kind, const page::Event& event) {
    using Kind = page::EventKind;
    const Vec2 position{event.x, event.y};
    const auto id = Input::Source(event.id);
    switch (kind) {
        case Kind::fingerDown: return desktop.screenTouched(), input().fingerDown(id, position);
        case Kind::fingerMove: return input().fingerMove(id, position);
        case Kind::fingerUp: return input().fingerUp(id);
        case Kind::fingerCancel: return input().fingerCancel(id);
        // The position goes first, with no movement, so that the press lands where the pointer is.
        case Kind::mouseDown: return desktop.mouseMoved(position, Vec2(0)), desktop.mouseDown();
        case Kind::mouseMove: return desktop.mouseMoved(position, {event.z, event.w});
        case Kind::mouseUp: return desktop.mouseUp();
        case Kind::keyDown: return desktop.keyDown(keys[id]);
        case Kind::keyUp: return desktop.keyUp(keys[id]);
        case Kind::tilt: return input().setTilt({event.x, event.y, event.z});
        case Kind::focusLost: return desktop.focusLost();
        case Kind::none: return;
    }
}

Window::Window(const Options&) : state_(std::make_unique<State>()) {
    input().keyboardInUse = !page::pageHasTouchScreen();
    followScreen();
}

Window::~Window() { emscripten_webgl_destroy_context(state_->context); }

void Window::pumpEvents() {
    // Comes before the events, so that they are handled against the current screen size.
    followScreen();
    page::Event event;
    for (page::EventKind kind; (kind = page::pageNextEvent(&event)) != page::EventKind::none;)
        state_->handle(kind, event);
    // Runs once the queue is empty, and before the capture is read, so that the page gets the
    // state after all of this frame's events.
    state_->desktop.update();
    page::pageCaptureMouse(state_->desktop.capturesMouse());
}

void Window::present() {}
bool Window::isHidden() const { return page::pageIsHidden(); }
bool Window::closeRequested() const { return false; }

// Both exchanges store this frame's values for the next call, so call it once a frame. The frame
// after a hidden one counts as 1/60 of a second; others last at least a millisecond, so the result
// is never zero.
float Window::takeElapsedSeconds() {
    const double now = page::pageSeconds(), elapsed = now - std::exchange(state_->lastFrame, now);
    // A hidden tab gets no frames, and the time that it was away must not count.
    return std::exchange(state_->stoodStill, isHidden()) ? 1.0f / 60 : float(std::max(elapsed, 0.001));
}

void openInBrowser(const std::string& link) { page::pageOpenLink(link.c_str()); }

}  // namespace engine
