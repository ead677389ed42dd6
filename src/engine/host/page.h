#pragma once

#include <cstdint>

/// What the web page does for the game. These calls are answered in web/bridge.js.
namespace engine::page {

/// In the order of `eventKinds` in web/page/input.js.
enum class EventKind : std::int32_t {
    none,
    fingerDown,
    fingerMove,
    fingerUp,
    fingerCancel,
    mouseDown,
    mouseMove,
    mouseUp,
    keyDown,
    keyUp,
    tilt,
    focusLost,
};

/// A pointer's x and y are pixels from the lower left, z and w the way that it has moved. `id` is a finger or a key.
struct Event {
    float id, x, y, z, w;
};

/// In pixels of the canvas; the safe area from its lower left.
struct Screen {
    float width, height;
    float safeX, safeY, safeWidth, safeHeight;
};

extern "C" {
EventKind pageNextEvent(Event* event);
void pageMeasure(Screen* screen);
bool pageIsHidden();
bool pageHasTouchScreen();
/// The time of the frame that is being drawn.
double pageSeconds();
void pageCaptureMouse(bool captured);
void pageOpenLink(const char* link);
/// Returns the length of the stored text, of which as much as fits is copied.
int pageLoadSettings(char* text, int room);
bool pageStoreSettings(const char* text);
}

}  // namespace engine::page
