/*
 * Casts a ray each frame to find the fuel filler and raises the tank level while the button is
 * held. The button sets playerHoldButton and looking away clears it; a full tank is reported to
 * the car's record.
 */
#include "game/house/car_fuel.h"

#include "engine/animation/animator.h"
#include "engine/physics/raycast.h"
#include "engine/ui/screen_image.h"
#include "game/house/car_engine.h"
#include "game/interaction/pick_up.h"

namespace game {

void fillingFuel::onFrame() {
    if (noMoreFill) return;
    // A taken player casts no ray, and the empty result counts as looking away.
    const auto hit = playerTaken ? std::nullopt : raycastFrom(doorRay, 4, layerMask);
    if (!hit || hit->hasTag("golv") || hit->hasTag("Untagged")) {
        lookAway();
    } else if (hit->hasTag("fueltankPlace")) {
        aimAtFiller(*hit);
    }
}

void fillingFuel::aimAtFiller(Object filler) {
    constexpr float tanksPerSecond = 0.1f;
    if (!pickUpHolder->havegascan) return switchOn(pickUpButton);

    switchOn(fillFuelMeter, fillFuelButton);
    fillingGasSoundHolder.setOn(playerHoldButton);
    if (!playerHoldButton) return;

    if (!std::exchange(tanklockAnimPlayed, true)) tanklockAnim->play("tanklockOpen");
    // Scaling by frame time fills an empty tank in about 10 seconds at any frame rate. The level
    // stays in the bar, so a pause loses nothing.
    fillFuealBar->setFillAmount(fillFuealBar->fillAmount() + tanksPerSecond * frameTime());
    if (fillFuealBar->fillAmount() >= 1) finish(filler);
}

void fillingFuel::finish(Object filler) {
    gameController->fuelOK = true;
    switchOff(fillFuelMeter, fillFuelButton, fillingGasSoundHolder);
    filler.destroy();
    tanklockAnim->play("tanklockClose");
}

void fillingFuel::lookAway() {
    switchOff(fillFuelButton, fillFuelMeter, fillingGasSoundHolder);
    playerHoldButton = false;
}

}  // namespace game
