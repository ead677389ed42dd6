/*
 * Lets a test tap the screen at a point or on an object, and runs three frames so that the tap is
 * dealt with on return.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_element.h"

inline engine::Vec2 centerOf(engine::Object object) {
    return engine::Ref<engine::ScreenElement>(object)->screenRect().center();
}

/// Runs frames until the tap is over and gone.
inline void tapAt(engine::Vec2 position) {
    engine::input().tap(position);
    for (int frame = 0; frame < 3; ++frame) engine::world().frame(0.02f);
}

inline void tapOn(engine::Object object) { tapAt(centerOf(object)); }
