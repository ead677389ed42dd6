#pragma once

#include <functional>
#include <memory>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips, by name, on its object and the objects below it. Naming a clip that it lacks logs once and does
/// nothing. A clip that ends or is stopped leaves its targets where they are. Switching the object off stops them all.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    Animator& addClip(Clip clip);
    /// Adds a clip that starts by itself whenever the object is switched on.
    Animator& addAutoClip(Clip clip);
    Animator& bind(std::string eventName, std::function<void()> action);

    /// Stops the other clips. A clip that is already playing is left running; any other starts from its beginning.
    /// With a negative speed it runs from where it is down to its first pose, and rests there.
    void play(std::string_view name);
    /// As `play`, but the other clips fade out while this one fades in.
    void crossFade(std::string_view name, float duration = 0.3f);
    void stop(std::string_view name);
    void stopAll();
    /// True from the call that starts the clip until it ends, is stopped or has faded out.
    bool isPlaying(std::string_view name) const;
    bool isPlayingAny() const;

    /// A clip keeps its speed from one playing to the next.
    void setSpeed(std::string_view name, float speed);
    float speed(std::string_view name) const;
    void setWeight(std::string_view name, float weight);
    float weight(std::string_view name) const;
    /// 0 at the clip's start, 1 at its end; it counts on through the rounds of a loop.
    void setNormalizedTime(std::string_view name, float time);
    float normalizedTime(std::string_view name) const;
    float length(std::string_view name) const;

private:
    friend class AnimationSystem;
    struct Playback;
    struct Target;

    void onEnable() override;
    void onDisable() override;

    Playback* find(std::string_view name) const;
    void begin(Playback& playback);
    void bindTargets(Playback& playback);
    void advance(float elapsed);
    void applyPose();
    void enlist();
    void fireEvents(Playback& playback);

    std::vector<std::unique_ptr<Playback>> playbacks_;
    std::vector<Target> targets_;
    std::vector<std::pair<std::string, std::function<void()>>> actions_;
    mutable std::vector<std::string> reportedMissing_;
    std::string autoClip_;
    bool listed_ = false;
};

}  // namespace engine
