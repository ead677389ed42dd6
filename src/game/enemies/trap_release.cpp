/*
 * Lets a trapped player open a trap by looking at it and holding a button. seeBearTrap casts the
 * ray, offers the button and fills the bar, while removeBeartrap reports the hold through
 * destroyTrap and empties the bar on release. Each has its own playerTaken flag that halts it.
 */
#include "game/enemies/trap_release.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/raycast.h"
#include "engine/ui/screen_image.h"
#include "engine/ui/screen_picture.h"
#include "game/frontend/sound_banks.h"
#include "game/player/crouch.h"
#include "game/player/movement.h"

namespace game {
namespace {

constexpr float reach = 5;
constexpr float fillRate = 0.5f, drainRate = 1;

}  // namespace

void seeBearTrap::onFrame() {
    if (playerTaken) return;
    const auto hit = raycastFrom(SeeRay, reach, layerMask);
    if (!hit || hit->hasTag("golv")) return offerButton(false);
    // Any other object in the way leaves the button as it was.
    if (!hit->hasTag("BearTrapActivated")) return;

    offerButton(true);
    if (!destroyTrap) return;
    // At 0.5 per second, an empty bar needs two seconds of holding.
    removeBar->setFillAmount(removeBar->fillAmount() + frameTime() * fillRate);
    // The exact comparison relies on the fill amount stopping at 1.
    if (removeBar->fillAmount() == 1) release(*hit);
}

void seeBearTrap::offerButton(bool offered) {
    button->setEnabled(offered);
    Ref<removeBeartrap>(button)->seeTrap = offered;
    if (!offered) destroyTrap = false;
}

void seeBearTrap::release(Object trap) {
    removeBar->setFillAmount(0);
    trap.destroy();
    player->setStandingSpeeds();
    Ref<CapsuleMover>(player)->setHeight(playerCrawl::standing.height);
    switchOn(joystick, crawlButton, allBedButtons);
    offerButton(false);
    own<AudioSource>()->playOnce(removeBeartrapSound);
}

void removeBeartrap::onStart() { removeBar->setFillAmount(0); }

void removeBeartrap::onFrame() {
    if (playerTaken) return;
    if (seeTrap) {
        HoldButton::onFrame();
        // While held, the bar is left to seeBearTrap; otherwise it drains, a full one in a second,
        // or drops to 0 once the trap is out of sight.
        if (PressButton) return;
    }
    removeBar->setFillAmount(seeTrap ? removeBar->fillAmount() - frameTime() * drainRate : 0);
    rayHolder->destroyTrap = false;
}

void clickBeartrapMenu::onPress() {
    if (std::exchange(beartrapOK, true)) return;
    beartrapClose.switchOn();
    SoundHolder->beartrap();
    beartrapOpen.switchOff();
}

}  // namespace game
