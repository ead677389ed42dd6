/*
 * Slides the figure back along its local z by the room it lacks, easing a little each frame and
 * returning when there is space.
 */
#include "game/enemies/elbowroom.h"

#include "engine/animation/animator.h"
#include "engine/physics/raycast.h"
#include "game/enemies/morvid.h"

namespace game {
namespace {

constexpr float stoop = 1.25f, lunge = 3.1f;
constexpr float faceHeight = 3.1f;
constexpr float givesWayPerSecond = 9;

}  // namespace

void Elbowroom::onFrame() {
    const float back = blend(-object().localPosition().z, roomLacking(), givesWayPerSecond * frameTime());
    object().setLocalPosition(axis::back * back);
}

float Elbowroom::roomLacking() const {
    if (own<Animator>()->isPlaying("Hit")) {
        const Vec3 offset = morvid->Player.position() - morvid.position();
        return std::max(lunge - glm::length(Vec2(offset.x, offset.z)), 0.0f);
    }
    const auto wall = raycast(morvid.position() + axis::up * faceHeight, morvid.forward(), stoop);
    // With a wall 0.75 ahead, 1.25 - 0.75 leaves 0.5 to draw back; no wall within the stoop leaves
    // 0.
    return wall ? stoop - wall->distance : 0;
}

}  // namespace game
