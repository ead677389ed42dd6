/*
 * Gives loose bodies a level velocity when a mover hits them, or a single force away from the
 * player at the start.
 */
#include "game/interaction/pushes.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {

void pushRigidbody::onMoverHit(const MoverHit& hit) {
    RigidBody* body = hit.collider->body();
    const bool steppingOnIt = hit.moveDirection.y < -0.3f;
    if (!body || body->isKinematic() || steppingOnIt) return;
    // Replaces the body's velocity instead of adding to it, so repeated hits do not build up
    // speed.
    body->setVelocity(Vec3(hit.moveDirection.x, 0, hit.moveDirection.z) * pushPower);
}

void adForceToBody::onStart() {
    player = findNamed("Player");
    if (player) own<RigidBody>()->addForce((object().position() - player.position()) * 500.0f);
}

}  // namespace game
