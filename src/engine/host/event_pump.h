/*
 * Declares the link between an SDL window and the input. Its owner calls `pump` once a frame and
 * then asks `closeRequested`, which stays true once a quit event has come.
 */
#pragma once

#include <SDL.h>

#include "engine/input/desktop_controls.h"

namespace engine {

/// Turns a window's events into the engine's input.
class EventPump {
public:
    explicit EventPump(SDL_Window* window);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    void pump();
    bool closeRequested() const { return closeRequested_; }

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleTilt(const SDL_SensorEvent& event) const;
    void followScreenSize() const;
    void followMouseCapture();
    Vec2 toPixels(int x, int y) const;

    // Not owned: the destructor leaves it open, and it must outlast every call to `pump`.
    SDL_Window* window_;
    SDL_Sensor* accelerometer_ = nullptr;
    DesktopControls desktop_;
    // The mode last asked of SDL, compared with what the desktop controls want.
    bool mouseCaptured_ = false;
    bool closeRequested_ = false;
};

}  // namespace engine
