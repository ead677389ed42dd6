#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace engine {

/// What an emitter's particles look like and how they fly. Directions are in the emitter's own space, gravity in the
/// world's.
struct ParticleStyle {
    float perSecond = 10;
    int burst = 0;  ///< Sent out at once, whenever the emitter starts to play.
    float lifeSeconds = 2;
    Vec3 birthBox{0};  ///< The size of the box, round the emitter, in which they are born.
    Vec3 velocity{0, 1, 0};
    float scatter = 0.3f;  ///< The greatest random speed that is added, in any direction.
    Vec3 gravity{0};
    float drag = 0;  ///< The share of their speed that they lose in a second.
    float startSize = 0.5f, endSize = 1;
    Color startColor{1, 1, 1, 0.5f}, endColor{1, 1, 1, 0};
    bool glows = false;  ///< Adds light, like fire, where smoke takes the light of the room.
};

/// Sends out soft round puffs: steam, sparks, dust. It plays whenever it is switched on, and costs one draw call.
/// Large puffs near the camera are dear: a few dozen will do.
class Particles : public Component {
public:
    struct Particle {
        Vec3 position, velocity;
        float age = 0;
    };

    explicit Particles(const ParticleStyle& style = {});

    ParticleStyle style;
    /// Without emission no new particle is born; the living ones fly on.
    bool emitting = true;
    /// If set, it is asked about each particle's every move, and ends the particle by answering true.
    std::function<bool(Vec3 from, Vec3 to)> hitsSomething;

    void play();
    /// Ends emission until the next `play`. The living particles fly on.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    std::span<const Particle> alive() const { return alive_; }

    /// The engine calls this once a frame.
    void advance(float seconds);

private:
    void onEnable() override;
    void onDisable() override { alive_.clear(); }
    void emit();

    std::vector<Particle> alive_;
    Random random_;  ///< Its own, so that a change of look does not change the game.
    float owed_ = 0;
    int burstOwed_ = 0;
    bool playing_ = false;
};

}  // namespace engine
