/*
 * Builds clips from keyframes and works out a track's value at a given time. The builder calls
 * append tracks and events and stretch the clip's length to hold them. Sampling searches the keys
 * by time, so each track's keys must be given in ascending order. Smooth tracks take their slopes
 * from the neighbouring keys on every call, and nothing is cached.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine {

namespace {

Clip& addTrack(Clip& clip, std::string target, Clip::Channel channel, std::vector<Key> keys, Easing easing) {
    // A track without keys is dropped, because `sample` relies on there being a first one.
    if (keys.empty()) return clip;
    // Must come before the keys are moved away.
    clip.lasting(keys.back().time);
    clip.tracks.push_back({std::move(target), channel, easing, std::move(keys)});
    return clip;
}

// The lower limit avoids a division by zero when two keys share a time to make a jump.
Vec3 slopeBetween(const Key& a, const Key& b) { return (b.value - a.value) / std::max(b.time - a.time, 1e-5f); }

/// The harmonic mean of the slopes on either side of a key, and zero where they disagree: such a spline cannot
/// overshoot.
Vec3 slopeAt(const std::vector<Key>& keys, std::size_t index, bool loops) {
    const std::size_t last = keys.size() - 1;
    if (!loops && (index == 0 || index == last)) return Vec3(0);
    // In a loop the first and last keys count as one moment: the slope in comes from the end of
    // the list, the slope out from its start.
    const std::size_t before = index == 0 ? last : index, after = index == last ? 0 : index;
    const Vec3 in = slopeBetween(keys[before - 1], keys[before]), out = slopeBetween(keys[after], keys[after + 1]);
    Vec3 slope(0);
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5; slopes of 1 and -1 leave 0, so the curve levels out
    // at a peak.
    for (int i = 0; i < 3; ++i)
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    return slope;
}

}  // namespace

Clip& Clip::move(std::string target, std::vector<Key> keys, Easing easing) {
    return addTrack(*this, std::move(target), Channel::position, std::move(keys), easing);
}

Clip& Clip::turn(std::string target, std::vector<Key> keys, Easing easing) {
    return addTrack(*this, std::move(target), Channel::angles, std::move(keys), easing);
}

Clip& Clip::scale(std::string target, std::vector<Key> keys, Easing easing) {
    return addTrack(*this, std::move(target), Channel::scale, std::move(keys), easing);
}

Clip& Clip::show(std::string target, const std::vector<std::pair<float, bool>>& switches) {
    std::vector<Key> keys;
    keys.reserve(switches.size());
    for (const auto& change : switches) keys.push_back({change.first, Vec3(change.second ? 1.0f : 0.0f)});
    return addTrack(*this, std::move(target), Channel::on, std::move(keys), Easing::step);
}

Clip& Clip::event(float time, std::string eventName) {
    events.push_back({time, std::move(eventName)});
    return lasting(time);
}

Clip& Clip::loop() {
    loops = true;
    return *this;
}

Clip& Clip::lasting(float seconds) {
    length = std::max(length, seconds);
    return *this;
}

Clip Clip::reversed(std::string newName) const {
    Clip clip = *this;
    clip.name = std::move(newName);
    for (Track& track : clip.tracks) {
        // Mirroring the times turns their order round, so the keys are reversed to ascend again:
        // with length 2, keys at 0, 0.5 and 2 become 0, 1.5 and 2.
        std::reverse(track.keys.begin(), track.keys.end());
        for (Key& key : track.keys) key.time = length - key.time;
    }
    for (Event& each : clip.events) each.time = length - each.time;
    return clip;
}

Vec3 Clip::sample(const Track& track, float time) const {
    const auto& keys = track.keys;
    // The first key after `time`. Where two keys share a time, the later one in the list takes
    // over from that moment.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) return keys.front().value;
    const Key& from = *(next - 1);
    if (next == keys.end() || track.easing == Easing::step) return from.value;

    // Above zero, since `next` is later than `time` and `from` is not.
    const float span = next->time - from.time, t = (time - from.time) / span;
    if (track.easing == Easing::linear) return glm::mix(from.value, next->value, t);
    const auto index = std::size_t(next - keys.begin());
    const Vec3 leaving = slopeAt(keys, index - 1, loops) * span, arriving = slopeAt(keys, index, loops) * span;
    // A cubic Hermite curve; the slopes were multiplied by `span` to count per unit of `t`. With
    // both at zero the first part alone remains: a turn from 0 to 95 degrees has reached 95 *
    // 0.15625, about 14.8, at a quarter of the time.
    return glm::mix(from.value, next->value, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace engine
