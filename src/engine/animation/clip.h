#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Key {
    float time;
    Vec3 value;
};

/// How a track gets from key to key.
enum class Easing {
    smooth,  ///< A spline that never overshoots, and starts and ends at rest unless the clip loops.
    linear,
    step,
};

/// Keyframes for an object and the objects below it. Tracks name their target; "" is the animated object itself.
/// Positions and angles are offsets from the target's rest pose, the local pose it had when the clip first played,
/// so one clip serves every door whatever way it faces.
///
///     Clip("InnerdoorOpen").turn("", {{0, {0, 0, 0}}, {0.9f, {0, 95, 0}}})
struct Clip {
    enum class Channel { position, angles, scale, on };
    struct Track {
        std::string target;
        Channel channel;
        Easing easing;
        std::vector<Key> keys;
    };
    struct Event {
        float time;
        std::string name;
    };

    explicit Clip(std::string clipName) : name(std::move(clipName)) {}

    /// Offsets along the target's own axes at rest.
    Clip& move(std::string target, std::vector<Key> keys, Easing easing = Easing::smooth);
    /// Euler angles about the target's own axes at rest. They may run past 360.
    Clip& turn(std::string target, std::vector<Key> keys, Easing easing = Easing::smooth);
    /// Factors on the scale at rest.
    Clip& scale(std::string target, std::vector<Key> keys, Easing easing = Easing::smooth);
    /// Switches an object below the animated one on and off.
    Clip& show(std::string target, const std::vector<std::pair<float, bool>>& switches);
    /// A key that calls whatever the Animator has bound to that name.
    Clip& event(float time, std::string eventName);
    Clip& loop();
    /// Makes the clip at least this long; otherwise it ends at its last key.
    Clip& lasting(float seconds);
    /// The same motion backwards, under another name.
    Clip reversed(std::string newName) const;

    Vec3 sample(const Track& track, float time) const;

    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

}  // namespace engine
