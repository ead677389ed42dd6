#pragma once

#include "playtest/watching_her.h"

/// Knocking her out with the crossbow, which is loaded one dart at a time.
namespace playtest {

bool isArmed();
/// About how long it takes to get the crossbow and a dart into the hand, going now; once the crossbow is put down for
/// something else, a while.
float secondsToArm();
/// She is in reach and in view, and nothing is in the dart's way either: it leaves the crossbow, not the eye.
bool hasClearShot(const Watch& watch);
/// Where to look to have the dart meet her.
Vec3 aimPoint(const Watch& watch);
/// The view is on that point and the shot is clear: pressing now knocks her out.
bool isAimed(const Watch& watch);
/// About how long turning to her, aiming and the dart's flight take, from where the player looks now.
float secondsToShoot(const Watch& watch);
/// Turns to where the dart will meet her and shoots. Whether it knocked her out.
bool shootAt(const Watch& watch);

}  // namespace playtest
