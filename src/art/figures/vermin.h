#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/object.h"

namespace art {

using namespace engine;

/// Adds a dog-sized spider below `root`, standing on it and facing along z, and an Animator on `root` with "idle",
/// "Walk" (for 7 units a second at speed 3), "attack" and "dead". Returns an object that is on while it walks.
Object addSpider(Object root);

/// Its nest: webs and egg sacs, for the back of a den 4.5 wide and 2.6 high. It faces along z.
Mesh spiderNest();
/// The tin dish that it is fed from, among gnawed bones.
Mesh feedingDish();
/// A web that spans a corner: two spokes run `size` along x and down y from the origin.
Mesh cobweb(float size);

/// Adds bats below `root` that, each time it is switched on, pour from under a ceiling 4.3 high, along z, for 2 s.
void addBats(Object root);

}  // namespace art
