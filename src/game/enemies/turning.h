#pragma once

#include "game/common/game.h"

namespace game {

/// Turns `object` about the upright, `share` of the way to facing `point`.
inline void swingTowards(Object object, Vec3 point, float share) {
    const Vec3 offset = point - object.position();
    object.setRotation(blend(object.rotation(), lookRotation({offset.x, 0, offset.z}), share));
}

}  // namespace game
