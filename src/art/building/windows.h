#pragma once

#include "art/paints.h"

/// Windows face +z, with their origin in the middle of the opening, on the face of the wall.
namespace art {

/// Glazing bars in front of a picture of what lies beyond.
Mesh sash(Vec2 size, Texture view);
Mesh nailedBoards(Vec2 windowSize, int variant);
/// A pair, tied back, with their pole.
Mesh curtains(Vec2 windowSize, const Paint& cloth);

/// Bare trees in mist; any number gives one of a few views.
Texture nightView(int variant);
/// A room as it shows from the yard.
Texture roomView(bool lit);

}  // namespace art
