/*
 * Times the messages on the screen. Each counts frame time while its flag is up, then hides itself
 * and resets its timer, so that it can be shown again.
 */
#include "game/flow/messages.h"

#include "engine/ui/screen_picture.h"

namespace game {

void MorvidGoneText::onFrame() {
    if (!textOnOff) return;
    timer += frameTime();
    if (timer > 5) {
        timer = 0;
        textOnOff = false;
    }
    // Also reached in the frame that clears the flag, which is what hides the picture; later
    // frames return at the top.
    text->setEnabled(textOnOff);
}

void SinkingText::onStart() {
    setHeight(startHeight_);
    travelDown = true;
}

void SinkingText::onFrame() {
    if (travelDown) {
        timer -= frameTime();
        setHeight(object().localPosition().y - 0.001f);
    }
    if (timer >= 0) return;
    timer = 3;
    travelDown = false;
    setHeight(startHeight_);
    object().switchOff();
}

void SinkingText::setHeight(float height) {
    const Vec3 position = object().localPosition();
    object().setLocalPosition({position.x, height, position.z});
}

void NeedToGetOuttrigger::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("Player")) return;
    needToGetOutText.switchOn();
    // The text lowers this flag whenever it finishes, so it has to be raised for each showing.
    needToGetOutText->travelDown = true;
    object().destroy();
}

}  // namespace game
