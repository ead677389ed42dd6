#pragma once

namespace art {

/// Gives the screen layer its two typefaces. Every scene that shows text calls it.
void declareFonts();

}  // namespace art
