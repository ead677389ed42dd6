#pragma once

/// The pictures by which the game's look is judged, in chapters. Each starts a game of its own, and is also a route.
/// Unlike other routes they have a camera of their own, for what cannot be seen without first playing for it.
namespace playtest::album {

/// Every room from a chosen place, and then the same in fog.
void rooms();
void characters();
/// Laid out on a floor, and each in the hand.
void items();
/// The menus, the wake-ups, the hiding places, the capture and every ending, as the routes play them.
void scenes();

}  // namespace playtest::album
