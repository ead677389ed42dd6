#pragma once

#include "playtest/playtest.h"

namespace playtest {

/// Presses the button in the sewing room, and walks into the nursery.
void goThroughSecretDoor();
/// Breaks the tunnel lock, opens the sliding door from its plate, slides tiles in the chamber and comes out again.
void goThroughTunnel();

}  // namespace playtest
