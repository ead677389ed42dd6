#pragma once

#include "engine/ui/screen_element.h"

namespace engine {

/// A screen element that is there for its text.
class ScreenText : public ScreenElement {};

}  // namespace engine
