#pragma once

#include "engine/physics/collider.h"

namespace building {

using engine::Vec3;

inline void box(Vec3 low, Vec3 high) {
    engine::Object::create("Box").add<engine::BoxCollider>(engine::Bounds{low, high});
}

/// Three storeys, 36 by 24, joined by ramps along the west wall. Each has three rooms in a row, with doorways at
/// z = 4 and z = 20 in the walls at x = 12 and x = 24, and some furniture. The top storey's east room is walled up.
inline void build() {
    for (float y : {0.0f, 6.0f, 12.0f}) {
        box({y == 0 ? 0 : 4, y - 0.5f, 0}, {36, y, 24});
        box({0, y - 0.5f, 0}, {4, y, 7});
        box({0, y - 0.5f, 16}, {4, y, 24});
        for (float x : {12.0f, 24.0f}) {
            for (auto [from, to] : {std::pair(0.0f, 2.8f), {5.2f, 18.8f}, {21.2f, 24.0f}})
                box({x - 0.25f, y, from}, {x + 0.25f, y + 5.5f, to});
            box({x + 3, y, 8}, {x + 5, y + 1.5f, 12});
            box({x + 7, y, 14 - y / 2}, {x + 8, y + 4, 17});
        }
        if (y == 12) continue;
        std::vector<Vec3> ramp;
        for (float x : {0.0f, 4.0f})
            ramp.insert(ramp.end(), {{x, y, 7}, {x, y - 0.5f, 7}, {x, y + 6, 16}, {x, y + 5.5f, 16}});
        engine::Object::create("Ramp").add<engine::MeshCollider>(ramp);
    }
    box({23.75f, 12, 0}, {24.25f, 17, 24});
}

}  // namespace building
