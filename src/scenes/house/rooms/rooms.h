#pragma once

#include "scenes/house/shell/shell.h"

namespace scenes::rooms {

using namespace engine;

/// Lines, furnishes and lights every room.
void furnishAll(Object parent);

}  // namespace scenes::rooms
