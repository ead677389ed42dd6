/*
 * Runs an object's clips and blends them into one pose a frame. Starting a clip enlists its
 * animator with the system, which calls `advance` each frame until nothing plays. `advance` first
 * moves every playing clip's time and share, then `applyPose` mixes the clips as offsets from
 * rest, and last `fireEvents` runs the bound actions. The stages talk through the fields of
 * `Playback`: `posing` and `previousTime`, set at the start of a frame, tell the later stages what
 * took part and from when.
 */
#include "engine/animation/animator.h"
#include "engine/core/reserved.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

struct Animator::Playback {
    explicit Playback(Clip source) : clip(std::move(source)) {}

    // A loop's `time` runs on unwrapped, so it is folded here, below zero too: with length 2, a
    // time of -0.5 gives -0.5 + 2 = 1.5.
    float timeInClip() const {
        if (clip.loops && clip.length > 0) return time - std::floor(time / clip.length) * clip.length;
        return std::clamp(time, 0.0f, clip.length);
    }

    Clip clip;
    // Indexes into `targets_`, one for each track; empty until the clip first poses.
    std::vector<std::size_t> targetOfTrack;
    float time = 0, previousTime = 0, speed = 1, weight = 1;
    float share = 0, shareRate = 0;  ///< Its part in a cross-fade, and how fast that changes.
    bool playing = false;
    bool posing = false;  ///< Takes part in this frame's pose; a clip that has just ended still does.
    bool cued = false;    ///< Its time was set while it stood still, so it starts from there.
    bool fresh = false;   ///< Has not moved yet, so a key at its very start is still to come.
};

// Shared by all clips of the animator that use the same name. That name is a view into the clip
// that first brought it, which stays put because each Playback has its own heap block.
struct Animator::Target {
    std::string_view name;  ///< In its clip.
    Object object;
    Pose rest;
    Vec3 offset[3] = {};  ///< By channel.
    bool driven[3] = {};
};

/// Advances the animators that have something to play.
class AnimationSystem : public System {
public:
    void add(Animator& animator) { playing_.emplace_back(animator); }

    void animate() override {
        // By index: an event may start another animator.
        for (std::size_t i = 0; i < playing_.size(); ++i)
            if (Animator* animator = playing_[i].component(); animator && animator->isRunning())
                animator->advance(frameTime());
        // Clearing `listed_` on the way out lets `enlist` add the animator again later. The test
        // comes after all the advancing, so a clip started by an event keeps its animator in the
        // list.
        std::erase_if(playing_, [](const Ref<Animator>& animator) {
            if (animator) animator->listed_ = animator->isRunning() && animator->isPlayingAny();
            return !animator || !animator->listed_;
        });
    }

private:
    std::vector<Ref<Animator>> playing_ = reserved<Ref<Animator>>();
};

Animator::Animator() = default;
Animator::~Animator() = default;

Animator& Animator::addClip(Clip clip) {
    // Targets are bound when a clip first plays, which must not allocate.
    const std::size_t tracks = clip.tracks.size();
    playbacks_.emplace_back(std::make_unique<Playback>(std::move(clip)))->targetOfTrack.reserve(tracks);
    targets_.reserve(tracks * 2);
    return *this;
}

Animator& Animator::addAutoClip(Clip clip) {
    // Taken before the clip is moved from. A later auto clip replaces this name.
    autoClip_ = clip.name;
    addClip(std::move(clip));
    if (isRunning()) play(autoClip_);
    return *this;
}

Animator& Animator::bind(std::string eventName, std::function<void()> action) {
    actions_.emplace_back(std::move(eventName), std::move(action));
    return *this;
}

Animator::Playback* Animator::find(std::string_view name) const {
    for (const auto& playback : playbacks_)
        if (playback->clip.name == name) return playback.get();
    // Each missing name is remembered, so code that asks every frame logs it once.
    if (object() && std::find(reportedMissing_.begin(), reportedMissing_.end(), name) == reportedMissing_.end()) {
        reportedMissing_.emplace_back(name);
        logError("\"{}\" has no clip \"{}\"", object().name(), name);
    }
    return nullptr;
}

void Animator::onEnable() {
    if (!autoClip_.empty()) play(autoClip_);
    // A clip started before the object was running could not enlist then, so it does now.
    if (isPlayingAny()) enlist();
}

void Animator::onDisable() { stopAll(); }

void Animator::enlist() {
    // `isRunning` is tested first so that `listed_` is not set without joining the list. The flag
    // prevents a second entry, which would advance the clips twice a frame.
    if (isRunning() && !std::exchange(listed_, true)) world().system<AnimationSystem>().add(*this);
}

void Animator::begin(Playback& playback) {
    // A clip that is still fading out counts as playing: it keeps its time and share, and
    // `crossFade` turns its share upwards from there.
    if (std::exchange(playback.playing, true)) return;
    if (!std::exchange(playback.cued, false)) playback.time = 0;
    playback.share = 0;
    playback.fresh = true;
    enlist();
}

void Animator::play(std::string_view name) { crossFade(name, 0); }

void Animator::crossFade(std::string_view name, float duration) {
    Playback* wanted = find(name);
    if (!wanted) return;
    begin(*wanted);
    bool fades = false;
    for (const auto& other : playbacks_) {
        if (other.get() == wanted || !other->playing) continue;
        // Without a duration the others stop at once. With 0.3 seconds their shares fall by 1 /
        // 0.3, about 3.33 a second, so one that had only reached 0.4 is gone after 0.12 seconds.
        other->playing = duration > 0;
        if (other->playing) other->shareRate = -1 / duration;
        fades |= other->playing;
    }
    wanted->shareRate = fades ? 1 / duration : 0;
    // With nothing to fade from, the clip takes its full share at once.
    if (!fades) wanted->share = 1;
}

void Animator::stop(std::string_view name) {
    if (Playback* playback = find(name)) playback->playing = false;
}

void Animator::stopAll() {
    for (const auto& playback : playbacks_) playback->playing = false;
}

bool Animator::isPlaying(std::string_view name) const {
    return std::any_of(playbacks_.begin(), playbacks_.end(),
                       [&](const auto& each) { return each->playing && each->clip.name == name; });
}

bool Animator::isPlayingAny() const {
    return std::any_of(playbacks_.begin(), playbacks_.end(), [](const auto& each) { return each->playing; });
}

void Animator::setSpeed(std::string_view name, float speed) {
    if (Playback* playback = find(name)) playback->speed = speed;
}

float Animator::speed(std::string_view name) const { return find(name) ? find(name)->speed : 0; }

void Animator::setWeight(std::string_view name, float weight) {
    if (Playback* playback = find(name)) playback->weight = weight;
}

float Animator::weight(std::string_view name) const { return find(name) ? find(name)->weight : 0; }

void Animator::setNormalizedTime(std::string_view name, float time) {
    if (Playback* playback = find(name)) {
        playback->time = time * playback->clip.length;
        // `begin` would otherwise reset the time to 0. To play a clip backwards from its end, set
        // a negative speed and a normalized time of 1, then play it. Events that the jump skips do
        // not fire, as `advance` takes `previousTime` from the new time.
        playback->cued = !playback->playing;
    }
}

float Animator::normalizedTime(std::string_view name) const {
    return length(name) > 0 ? find(name)->time / length(name) : 0;
}

float Animator::length(std::string_view name) const { return find(name) ? find(name)->clip.length : 0; }

void Animator::advance(float elapsed) {
    for (const auto& playback : playbacks_) {
        // Set before the clip can end below, so its last pose is still applied and its last events
        // still fire.
        playback->posing = playback->playing;
        if (!playback->playing) continue;
        playback->previousTime = playback->time;
        playback->time += elapsed * playback->speed;
        playback->share = clamp01(playback->share + playback->shareRate * elapsed);
        if (playback->share == 0 && playback->shareRate < 0) playback->playing = false;
        if (playback->clip.loops) continue;
        // Clamping lands exactly on 0 or the length, which makes the equality tests below
        // reliable: at length 0.9, a time of 0.907 becomes 0.9 and the clip ends.
        playback->time = playback->timeInClip();
        if (playback->speed < 0 ? playback->time == 0 : playback->time == playback->clip.length)
            playback->playing = false;
    }
    applyPose();
    // Events come after the pose, so actions find the objects where this frame puts them. The loop
    // goes by index because an action may add a clip and so move the list.
    for (std::size_t i = 0; i < playbacks_.size(); ++i)
        if (playbacks_[i]->posing) fireEvents(*playbacks_[i]);
}

void Animator::bindTargets(Playback& playback) {
    for (const Clip::Track& track : playback.clip.tracks) {
        const auto known = std::find_if(targets_.begin(), targets_.end(),
                                        [&](const Target& each) { return each.name == track.target; });
        // For a new name `known` is the end, so the index is the current size, just where the
        // entry is pushed below. A target that is not found gets an entry too, which keeps the
        // indexes right.
        playback.targetOfTrack.push_back(std::size_t(known - targets_.begin()));
        if (known != targets_.end()) continue;
        const Object target = track.target.empty() ? object() : object().descendant(track.target);
        if (!target)
            logError("\"{}\" has no \"{}\" for its clip \"{}\"", object().name(), track.target, playback.clip.name);
        // The rest pose is read here once, and later clips that use this target share it.
        targets_.push_back({track.target, target, target.localPose()});
    }
}

void Animator::applyPose() {
    float shares = 0;
    for (const auto& playback : playbacks_)
        if (playback->posing) shares += playback->share;
    // Nothing poses or every share is 0: the targets stay as they are, and the division below is
    // avoided.
    if (shares == 0) return;

    for (const auto& playback : playbacks_) {
        if (!playback->posing) continue;
        if (playback->targetOfTrack.empty()) bindTargets(*playback);
        // Dividing by the sum keeps an interrupted fade at full strength: if the old clips have
        // reached 0 and the new one 0.5, it gets 0.5 / 0.5 = 1. The clip's own weight is left out
        // of the sum, so it scales the offset from rest.
        const float weight = playback->weight * playback->share / shares;
        for (std::size_t i = 0; i < playback->clip.tracks.size(); ++i) {
            const Clip::Track& track = playback->clip.tracks[i];
            Target& target = targets_[playback->targetOfTrack[i]];
            const Vec3 value = playback->clip.sample(track, playback->timeInClip());
            if (track.channel == Clip::Channel::on) {
                // On and off cannot be blended, so a clip that is fading out no longer has a say.
                if (playback->shareRate >= 0) target.object.setOn(value.x > 0.5f);
                continue;
            }
            // A factor is summed as its distance from 1, which is added back below: 1.5 at weight
            // 0.5 adds 0.25 and gives 1.25 times the rest scale.
            target.offset[int(track.channel)] +=
                (track.channel == Clip::Channel::scale ? value - 1.0f : value) * weight;
            target.driven[int(track.channel)] = true;
        }
    }

    for (Target& target : targets_) {
        // Channels that no clip drove this frame keep their present value, not the rest pose.
        Pose pose = target.object.localPose();
        if (target.driven[0]) pose.position = target.rest.position + target.rest.rotation * target.offset[0];
        if (target.driven[1]) pose.rotation = target.rest.rotation * euler(target.offset[1]);
        if (target.driven[2]) pose.scale = target.rest.scale * (target.offset[2] + 1.0f);
        target.object.setLocalPose(pose);
        // The offsets are sums, so they must start the next frame from zero.
        std::fill_n(target.offset, 3, Vec3(0));
        std::fill_n(target.driven, 3, false);
    }
}

void Animator::fireEvents(Playback& playback) {
    const Clip& clip = playback.clip;
    // The span excludes `from` and includes `to`, so no event fires in two successive frames. A
    // fresh clip starts a hair earlier, or an event at 0 would be missed. Both ends are copied
    // because an action may change the clip's time.
    const float from = playback.previousTime - (std::exchange(playback.fresh, false) ? 1e-6f : 0), to = playback.time;
    if (playback.speed <= 0) return;  // Rewinding a clip must not repeat what it did.
    for (const Clip::Event& event : clip.events) {
        // A loop passes an event when its count of rounds since that event goes up. With length 2
        // and an event at 0.5, going from 2.4 to 2.6 takes the quotient from 0.95 to 1.05, and the
        // floor from 0 to 1.
        const bool passed =
            clip.loops ? std::floor((to - event.time) / clip.length) > std::floor((from - event.time) / clip.length)
                       : from < event.time && event.time <= to;
        if (!passed) continue;
        for (const auto& action : actions_)
            if (action.first == event.name) action.second();
    }
}

}  // namespace engine
