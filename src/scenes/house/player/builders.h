#pragma once

#include "game/player/crouch.h"
#include "game/player/hiding_places.h"
#include "scenes/house/house.h"

/// The steps of `buildPlayer`, and the measures that they share.
namespace scenes {

/// From the floor to the centre and to the eye of a standing player.
inline const Vec3 toPlayerCenter{0, game::playerCrawl::standing.height / 2 + 0.02f, 0};
inline const Vec3 toPlayerEye = toPlayerCenter + Vec3(0, game::playerCrawl::standing.headHeight, 0);

/// A trigger volume of that size, standing on `pose`.
Object addVolume(std::string_view name, const Pose& pose, Vec3 size);
/// Lets the look pad turn `body` and tilt `head`.
void addLookControl(const House& house, Object camera, Object body, Object head);
/// Fills in what the buttons of all hiding places have in common.
void wireHideButton(const House& house, game::HideButton& button, Object camera, Object exit);

void buildBedsAndCoffins(House& house);
void buildCrawlSpaces(House& house);
void buildWalkInWardrobe(House& house);
void buildWindowClimb(House& house);
void buildDrops(House& house);
void buildFloorMarkers(House& house);

}  // namespace scenes
