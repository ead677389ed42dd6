#pragma once

#include "engine/animation/clip.h"

namespace art {

using namespace engine;

/// A moment of a move: the offset and the turn from the rest pose.
struct Stop {
    float time;
    Vec3 offset, angles;
};

/// A clip that carries one object, as a rule a camera, smoothly through its stops.
inline Clip shot(std::string name, const std::string& target, const std::vector<Stop>& stops) {
    std::vector<Key> offsets, angles;
    for (const Stop& stop : stops) {
        offsets.push_back({stop.time, stop.offset});
        angles.push_back({stop.time, stop.angles});
    }
    return Clip(std::move(name)).move(target, std::move(offsets)).turn(target, std::move(angles));
}

}  // namespace art
