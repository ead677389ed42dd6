/*
 * Finds buttons by name or text and works them with a simulated finger. Each finger lives in an
 * inner block, so it is lifted before the closing frames run.
 */
#include "engine/input/input.h"
#include "engine/ui/screen_element.h"
#include "playtest/body.h"
#include "playtest/session.h"

namespace playtest {
namespace {

const ScreenElement* shown(std::string_view button) {
    for (const ScreenElement* element : shownElements())
        if (element->object().name() == button || element->text() == button) return element;
    return nullptr;
}

// Gives the button two seconds to show. A player who is there but out of control makes it
// LostControl, which a route can catch by itself.
Vec2 centerOnceShown(std::string_view button) {
    if (!waitFor([&] { return isShown(button); }, 2)) {
        if (player() && !hasControl()) throw LostControl(fmt::format("\"{}\" does not show", button));
        throw Failure(fmt::format("\"{}\" does not show", button));
    }
    return shown(button)->screenRect().center();
}

}  // namespace

bool isShown(std::string_view button) { return shown(button) != nullptr; }

void tap(Vec2 pixel) {
    {
        Finger finger(pixel);
        frames(2);
    }
    frames(3);
}

void press(std::string_view button) {
    Step step(fmt::format("press {}", button));
    tap(centerOnceShown(button));
}

void hold(std::string_view button, float seconds, const Condition& until) {
    Step step(fmt::format("hold {}", button));
    {
        Finger finger(centerOnceShown(button));
        until ? waitUntil(until, seconds, "what the button is held for") : wait(seconds);
    }
    frames(3);
}

void swipe(Vec2 fromPixel, Vec2 toPixel, float seconds) {
    {
        Finger finger(fromPixel);
        frames();
        // A whole number of moves, so the last lands on `toPixel`: 0.25 seconds at 30 frames a
        // second gives 7.5, hence 8 moves.
        const float count = std::ceil(seconds * options().fps);
        for (float i = 1; i <= count; ++i, frames()) finger.moveTo(glm::mix(fromPixel, toPixel, i / count));
    }
    frames(2);
}

}  // namespace playtest
