/*
 * Poses two legs by solving each as a triangle of thigh, shin and the line from hip to ankle. The
 * stride is fitted first, because it moves the steps and hips whose positions `bend` then reads.
 */
#include "engine/animation/legs.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// The turn that lets a limb hang along `direction`, with its hinge across `side`.
Quat hanging(Vec3 direction, Vec3 side) { return lookRotation(glm::cross(direction, side), -direction); }

}  // namespace

void Legs::onFrame() {
    if (agent) fitStride();
    for (const Leg& leg : legs) bend(leg);
}

void Legs::fitStride() {
    constexpr float shortest = 0.3f, longest = 2, adjustsPerSecond = 8, sinking = 0.3f;
    const Vec3 velocity = agent->velocity();
    const float clipPace = walkPace * own<Animator>()->speed("Walk");
    const bool walking = agent->isMoving() && clipPace > 0;
    // Height is ignored. At a clip pace of 1, moving at 1.5 asks for a stride of 1.5, which lowers
    // the hips by 0.3 * 0.5 = 0.15.
    const float wanted = walking ? glm::length(Vec2(velocity.x, velocity.z)) / clipPace : 1;
    stride_ = blend(stride_, glm::clamp(wanted, shortest, longest), adjustsPerSecond * frameTime());
    stance.setLocalScale({1, 1, stride_});
    carriage.setLocalPosition({0, -sinking * std::max(stride_ - 1, 0.0f), 0});
}

void Legs::bend(const Leg& leg) const {
    const float thigh = -leg.shin.localPosition().y, shin = -leg.foot.localPosition().y;
    const float scale = object().pose().scale.y;
    const Vec3 side = object().right();
    // Divided by the scale to match the bone lengths, which are local.
    const Vec3 offset = (leg.step.position() - leg.thigh.position()) / scale;
    const Vec3 along = normalizedOrZero(offset);
    // Keeps the triangle possible and `reach` above zero. With both bones 0.4 and a reach of 0.6,
    // the knee lies 0.3 along the line and about 0.26 in front.
    const float reach = glm::clamp(glm::length(offset), std::abs(thigh - shin) + 0.01f, thigh + shin - 0.001f);

    // The knee is where the two bones meet, in front of the line from hip to ankle.
    const float down = (thigh * thigh - shin * shin + reach * reach) / (2 * reach);
    const Vec3 front = normalizedOrZero(glm::cross(along, side));
    const Vec3 knee = along * down + front * std::sqrt(std::max(thigh * thigh - down * down, 0.0f));
    // From the hip down, as each bone carries the next.
    leg.thigh.setRotation(hanging(knee, side));
    leg.shin.setRotation(hanging(along * reach - knee, side));
    leg.foot.setRotation(leg.step.rotation());
    leg.skirt.setRotation(hanging(along + normalizedOrZero(knee) * 0.45f + axis::down * 0.5f, side));
}

}  // namespace engine
