/*
 * Checks each frame whether the screws are out, then lets the plate fall a second later by making
 * its body non-kinematic.
 */
#include "game/house/screw_plates.h"

#include "engine/physics/rigid_body.h"

namespace game {

void ScrewPlate::onFrame() {
    // skruvBorta latches, so the fall is started once.
    if (skruvBorta || !allScrewsOut()) return;
    skruvBorta = true;
    run(plattaFaller());
}

Sequence ScrewPlate::remove(Object screw) {
    co_await seconds(0.8f);
    screw.destroy();
}

Sequence ScrewPlate::plattaFaller() {
    co_await seconds(1);
    own<RigidBody>()->setKinematic(false);
}

}  // namespace game
