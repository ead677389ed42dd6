/*
 * The look ray of playerVevar decides each frame whether the crank's button is offered, and a held
 * button turns crank and winch and moves the rope. vevaBrunnsVev feeds the hold into
 * playerHoldButton, while PlayerVevar carries the cranking state to the sound component, which
 * plays or stops the clip.
 */
#include "game/interaction/well_crank.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/raycast.h"

namespace game {

void vevarBrunnLjud::vevar() {
    if (!std::exchange(PlayerVevar, true)) audioSource->play(vevLjud);
}

void vevarBrunnLjud::vevarInte() {
    if (std::exchange(PlayerVevar, false)) audioSource->stop();
}

void vevarBrunnLjud::onFrame() {
    const bool wasPlaying = std::exchange(soundPlaying, PlayerVevar);
    if (!PlayerVevar) {
        audioSource->stop();
    } else if (!wasPlaying) {
        audioSource->play(vevLjud);
    }
}

void playerVevar::onFrame() {
    if (!vevInPlace || noMoreVev) return;
    const auto hit = playerTaken ? std::nullopt : raycastFrom(doorRay, reach, layerMask);
    if (!hit || hit->hasTag("grus") || hit->hasTag("Untagged")) {
        letGo();
    } else if (hit->hasTag("brunnsvev")) {
        brunnsVevButton.switchOn();
        if (playerHoldButton) wind(*hit);
    }
}

void playerVevar::wind(Object crank) {
    constexpr float degreesPerFrame = 2.5f, ropeSpeed = 0.5f;
    crank.rotate({0, 0, degreesPerFrame});
    winch.rotate({0, 0, degreesPerFrame});
    rope.translate(axis::back * (ropeSpeed * frameTime()));
    brunnsLjud->PlayerVevar = true;
}

void playerVevar::letGo() {
    brunnsVevButton.switchOff();
    // Dropping the hold here means that looking back is not enough: onHold must report true again
    // before winding resumes.
    playerHoldButton = false;
    brunnsLjud->PlayerVevar = false;
}

void vevaBrunnsVev::onHold(bool held) {
    brunnsVevScriptHolder->playerHoldButton = held;
    if (!held) brunnsLjud->PlayerVevar = false;
}

}  // namespace game
