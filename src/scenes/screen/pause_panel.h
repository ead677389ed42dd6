#pragma once

namespace scenes {

struct House;

/// The panel, the button that opens it, and the way back to the menu.
void buildPausePanel(House& house);

}  // namespace scenes
