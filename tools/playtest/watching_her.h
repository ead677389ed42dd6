#pragma once

#include <optional>

#include "game/enemies/morvid.h"
#include "game/enemies/senses.h"
#include "playtest/playtest.h"

/// What a careful player keeps track of while Morvid hunts: where she is, what she could see from there or from the
/// noise that she is on her way to, and how long she stays down.
namespace playtest {

class Watch {
public:
    /// How much further than she sees the player keeps out of her sight.
    static constexpr float wariness = 6;
    /// Nearer than this, she may come round a corner at any moment.
    static constexpr float nearness = 16;
    /// She takes the player from this near, or a little nearer.
    static constexpr float catchDistance = 4.5f;

    Watch();
    /// Call after each frame.
    void update();

    const game::EnemyAIMorvid& her() const { return *morvid_; }
    Object body() const { return morvid_; }
    bool isAwake() const { return morvid_->isRunning() && !morvid_->isKnockedOut(); }
    bool isChasing() const { return morvid_->morvidIsFollow && !morvid_->isKnockedOut(); }
    /// Seconds until she is up again: her ragdoll lies, fades, and then her return is counted down.
    float secondsUntilSheWakes() const;

    /// Near her, or where she could see a player standing there, with `margin` more; now or from the noise that she
    /// is on her way to.
    bool isInDanger(Vec3 standing, float margin = 0) const;
    /// Whether nothing stands between her eye and a player standing there, within her sight and `margin` more.
    bool couldSee(Vec3 standing, float margin) const { return couldSee(standing, margin, eye_.position()); }
    /// The distance, with storeys counted three times over, as she is heard through floors.
    static float apart(Vec3 a, Vec3 b) { return glm::length((a - b) * Vec3(1, 3, 1)); }

private:
    bool couldSee(Vec3 standing, float margin, Vec3 eye) const;
    /// Where she is going to listen and look about.
    std::optional<Vec3> noiseHeard() const;

    Ref<game::EnemyAIMorvid> morvid_;
    Ref<game::EnemyEye> eye_;
    bool wasKnockedOut_ = false;
    double knockedOutAt_ = 0;
};

}  // namespace playtest
