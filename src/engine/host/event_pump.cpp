/*
 * Drains SDL's queue once a frame and translates what it finds. Fingers and tilt go straight to
 * the input, keys and the left mouse button through the desktop controls, and a quit request is
 * kept as a flag. SDL counts y downwards from the top, so positions and mouse movement are flipped
 * to count upwards. The mouse capture follows the desktop controls after the events are handled.
 */
#include "engine/host/event_pump.h"

#include "engine/input/input.h"

namespace engine {
namespace {

/// By place on the keyboard, so that walking works on any layout.
constexpr std::pair<SDL_Scancode, KeyCode> keyCodes[] = {
    {SDL_SCANCODE_W, KeyCode::w},           {SDL_SCANCODE_UP, KeyCode::w},
    {SDL_SCANCODE_A, KeyCode::a},           {SDL_SCANCODE_LEFT, KeyCode::a},
    {SDL_SCANCODE_S, KeyCode::s},           {SDL_SCANCODE_DOWN, KeyCode::s},
    {SDL_SCANCODE_D, KeyCode::d},           {SDL_SCANCODE_RIGHT, KeyCode::d},
    {SDL_SCANCODE_C, KeyCode::c},           {SDL_SCANCODE_E, KeyCode::e},
    {SDL_SCANCODE_F, KeyCode::f},           {SDL_SCANCODE_Q, KeyCode::q},
    {SDL_SCANCODE_R, KeyCode::r},           {SDL_SCANCODE_SPACE, KeyCode::space},
    {SDL_SCANCODE_RETURN, KeyCode::enter},  {SDL_SCANCODE_KP_ENTER, KeyCode::enter},
    {SDL_SCANCODE_ESCAPE, KeyCode::escape},
};

}  // namespace

EventPump::EventPump(SDL_Window* window) : window_(window) {
    SDL_StopTextInput();
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        // Stops at the first accelerometer that opens. Without one the pointer stays null and no
        // tilt arrives from here.
        for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    }
    // A first guess: a machine with no touch device is taken to be played by keyboard.
    input().keyboardInUse = SDL_GetNumTouchDevices() == 0;
    followScreenSize();
}

EventPump::~EventPump() {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
}

// The size comes first because positions are scaled by it, and the capture last because the events
// and the update may change it.
void EventPump::pump() {
    followScreenSize();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    desktop_.update();
    followMouseCapture();
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_SENSORUPDATE: handleTilt(event.sensor); break;
        case SDL_MOUSEMOTION:
            desktop_.mouseMoved(toPixels(event.motion.x, event.motion.y), Vec2(event.motion.xrel, -event.motion.yrel));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Sets the position before the press or release, so that a click lands where it
            // happened even if no motion event came before it.
            desktop_.mouseMoved(toPixels(event.button.x, event.button.y), Vec2(0));
            event.button.state == SDL_PRESSED ? desktop_.mouseDown() : desktop_.mouseUp();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) desktop_.focusLost();
            break;
        default: break;
    }
}

void EventPump::handleKey(const SDL_KeyboardEvent& event) {
    // Compares every entry, as several scancodes may share a key: W and the up arrow both give
    // `w`. Repeats from a held key are dropped.
    for (const auto& [scancode, key] : keyCodes) {
        if (scancode != event.keysym.scancode || event.repeat) continue;
        event.state == SDL_PRESSED ? desktop_.keyDown(key) : desktop_.keyUp(key);
    }
}

void EventPump::handleFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives fingers as fractions of the window: (0.25, 0.25) on an 800 by 600 screen becomes
    // (200, 450).
    const Vec2 position = Vec2(event.x, 1 - event.y) * screenSize();
    // Keeps the low bits of SDL's 64-bit id, as many as `Source` can hold. Every event of a finger
    // gets the same number.
    const Input::Source source = event.fingerId & std::numeric_limits<Input::Source>::max();
    desktop_.screenTouched();
    if (event.type == SDL_FINGERDOWN) input().fingerDown(source, position);
    // Sent before the release too, so that the finger lifts from its last position.
    input().fingerMove(source, position);
    if (event.type == SDL_FINGERUP) input().fingerUp(source);
}

// Turns the reading into the pull of gravity in units of g, along the axes of the screen as it is
// now held. In landscape the pull is along the device's -x: (-1, 0, 0) becomes (0, -1, 0), which
// is down on the screen.
void EventPump::handleTilt(const SDL_SensorEvent& event) const {
    // The sensor measures the push against gravity, along the axes of a device held upright.
    const Vec3 pull = -Vec3(event.data[0], event.data[1], event.data[2]) / SDL_STANDARD_GRAVITY;
    switch (SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window_))) {
        case SDL_ORIENTATION_LANDSCAPE: return input().setTilt({-pull.y, pull.x, pull.z});
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return input().setTilt({pull.y, -pull.x, pull.z});
        default: return input().setTilt(pull);
    }
}

void EventPump::followScreenSize() const {
    glm::ivec2 size;
    // Pixels, which on a high-density display outnumber the points of the window's size.
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    input().setScreen(size);
}

void EventPump::followMouseCapture() {
    // Acts only on a change, so the pointer is moved once on release and not every frame.
    if (mouseCaptured_ == desktop_.capturesMouse()) return;
    mouseCaptured_ = !mouseCaptured_;
    SDL_SetRelativeMouseMode(mouseCaptured_ ? SDL_TRUE : SDL_FALSE);
    // Without keyboard focus the player has gone to another window, and the pointer must be left
    // alone.
    if (mouseCaptured_ || SDL_GetKeyboardFocus() != window_) return;
    // Otherwise the pointer comes back wherever it has drifted to, perhaps on a button that ends the game.
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    SDL_WarpMouseInWindow(window_, points.x / 2, points.y / 3);
}

// From window points, counted from the top, to pixels from the bottom. In a window of 400 by 300
// points with 800 by 600 pixels, (100, 299) gives (200, 0). The `max` avoids dividing by zero when
// the window has no size.
Vec2 EventPump::toPixels(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    return Vec2(x, points.y - 1 - y) / Vec2(glm::max(points, 1)) * screenSize();
}

}  // namespace engine
