#pragma once

#include "engine/scene/object.h"

/// What any scene may lay over its picture. Each is an object with a ScreenPicture at full strength.
namespace scenes {

using namespace engine;

/// From back to front.
namespace depth {
inline constexpr int blood = 0, controls = 10, hints = 20, black = 30, titles = 40, panel = 50, loading = 70;
}

/// Makes `object` a black picture that fills the screen.
Object makeBlackScreen(Object object);
/// Large book lettering in front of the black screen: a day, "Game over", an ending. What follows a line break is set
/// smaller. It starts switched off. Spell numbers out: this typeface's 1 looks like an I.
Object addTitle(Object parent, std::string_view text, Color color = rgb(0xe9dfc8));

}  // namespace scenes
