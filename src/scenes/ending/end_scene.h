#pragma once

#include "engine/scene/ref.h"

namespace game {
class playEndMusic;
}

namespace scenes {

using namespace engine;

inline constexpr std::string_view escapedWords = "You escaped\nShe will keep your bed made";
inline constexpr std::string_view escapedInPracticeWords = "You escaped\nNow try it with Morvid at home";

/// The text of an ending, low on the screen so that the picture stays clear. It starts off.
Object addClosingWords(Object parent, std::string_view text);
/// The music of the endings, ready to be played. It is silent if the player has turned music off.
Ref<game::playEndMusic> addEndingTheme();

/// Builds "EndScene": the front of the house, on the night of the escape through its door.
void buildEndScene();

}  // namespace scenes
