/*
 * Turns fixed parts of the car into falling ones by making their bodies non-kinematic, then
 * destroys them after a delay. Sequences time the lid and the bumper; the door counts down by
 * frame time once openDoors::pullOffCarDoor sets its flag.
 */
#include "game/house/car_wreckage.h"

#include "engine/physics/rigid_body.h"

namespace game {

Sequence shedLid(Object lid) {
    lid.setParent({});
    Ref<RigidBody>(lid)->setKinematic(false);
    lid.setTag("Untagged");
    co_await seconds(8);
    lid.destroy();
}

void motorhuvLoss::onTriggerEnter(const Contact& body) {
    // The exchange tests the old flag and sets it in one step, so a car that enters again cannot
    // shed the bonnet twice.
    if (body.hasTag("car") && !std::exchange(MotorhuvLoss, true)) run(shedLid(motorhuv));
}

void carbumberTrigger::onTriggerEnter(const Contact& body) {
    if (body.hasTag("Player")) run(drop());
}

Sequence carbumberTrigger::drop() {
    own<RigidBody>()->setKinematic(false);
    object().setParent({});
    co_await seconds(30);
    object().destroy();
}

void destroyCarDoor::onFrame() {
    if (!destroyBrokenCardorr) return;
    brokenCardoorTimer -= frameTime();
    if (brokenCardoorTimer <= 0) object().destroy();
}

}  // namespace game
