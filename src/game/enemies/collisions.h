#pragma once

#include "game/common/game.h"

namespace game {

/// Disables every collider of the object itself.
void disableColliders(Object object);
/// From now on the player walks through the piece.
void letPlayerThrough(Object piece, Object player);

}  // namespace game
