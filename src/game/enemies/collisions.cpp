/*
 * Takes collisions away from one object's own colliders, either wholly or against the player
 * alone. Children are left out; a caller that wants them walks the tree, as the dart does.
 */
#include "game/enemies/collisions.h"

#include "engine/physics/capsule_mover.h"

namespace game {

void disableColliders(Object object) {
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->setEnabled(false);
}

void letPlayerThrough(Object piece, Object player) {
    auto* mover = player.get<CapsuleMover>();
    if (!mover) return;
    for (const auto& component : piece.components())
        if (auto* collider = dynamic_cast<Collider*>(component.get())) ignoreCollisions(*collider, *mover);
}

}  // namespace game
