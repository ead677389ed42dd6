/*
 * Shows an overlay at full strength and lets it fade over the following frames. Each has its own
 * flag, so they overlap freely, and a new hurt restarts its own fade.
 */
#include "game/enemies/hurt_overlays.h"

#include "engine/ui/screen_picture.h"

namespace game {
namespace {

void show(bool& fading, Object holder, ScreenPicture& picture) {
    fading = true;
    holder.switchOn();
    picture.setAlpha(ScreenPicture::fullStrength);
}

void fade(bool& fading, Object holder, const Ref<ScreenPicture>& picture, float rate) {
    // The flag is tested first, so a hidden picture's alpha stays put. From 0.5, a rate of 0.08
    // takes 6 seconds to reach 0.02.
    if (!fading || (picture->color.a -= frameTime() * rate) >= 0.02f) return;
    fading = false;
    holder.switchOff();
}

}  // namespace

void playerInBeartrap::playerStuck() { show(bloodON, bloodScreenTexture, *bloodScreen); }
void playerInBeartrap::playerHit() { show(bloodHitON, bloodScreenHitTexture, *bloodScreenHit); }
void playerInBeartrap::playerBiten() { show(bloodBitenON, bloodScreenBitenTexture, *bloodScreenBiten); }

void playerInBeartrap::onFrame() {
    fade(bloodON, bloodScreenTexture, bloodScreen, 0.02f);
    fade(bloodHitON, bloodScreenHitTexture, bloodScreenHit, 0.08f);
    fade(bloodBitenON, bloodScreenBitenTexture, bloodScreenBiten, 0.08f);
}

}  // namespace game
