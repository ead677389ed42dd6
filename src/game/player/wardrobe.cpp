/*
 * Closes the wardrobe on a player who walks in, and ends the hiding when a door opens. Closing
 * arms both door watchers; each then polls its own animator and, on seeing its opening clip, plays
 * the other door and undoes setShut. The button only starts V's clip and leaves the rest to the
 * watchers.
 */
#include "game/player/wardrobe.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/enemies/pursuer.h"
#include "game/player/movement.h"

namespace game {

void WardrobeWires::setShut(bool shut) const {
    doorButton.setOn(shut);
    doorV.setTag(shut ? "garderobDoorV" : "Untagged");
    doorH.setTag(shut ? "garderobDoorH" : "Untagged");
    nos->playerHiding = shut;
    // Whoever bursts out of it runs for their life.
    player->forwardSpeed = shut ? 1 : 8;
    player->sidestepSpeed = shut ? 1 : 6;
}

void triggerCloseGarderobdoor::onPlayer(bool inside) {
    if (!inside) return;
    doorV->play("VgarderobDoorClose");
    doorH->play("HgarderobDoorClose");
    Ref<IfgarderobDoorOpens>(doorV)->doorsClosed = Ref<IfHgarderobDoorOpens>(doorH)->doorsClosed = true;
    setShut(true);
    playSoundAt(gardeDoorsClose, object().position());
}

bool WardrobeDoorWatcher::watch(std::string_view ownClip, const Ref<Animator>& otherDoor, std::string_view otherClip) {
    if (!doorsClosed || !own<Animator>()->isPlaying(ownClip)) return false;
    doorsClosed = false;
    otherDoor->play(otherClip);
    setShut(false);
    return true;
}

// Whichever door starts, its partner's watcher follows, so each fires once per closing; only this
// one has the sound, which is therefore heard once.
void IfgarderobDoorOpens::onFrame() {
    if (watch("VgarderobDoorOpen", gardeDoorH, "HgarderobDoorOpen")) playSoundAt(gardeDoorsOpen, object().position());
}

void IfHgarderobDoorOpens::onFrame() { watch("HgarderobDoorOpen", gardeDoorV, "VgarderobDoorOpen"); }

void WardrobeButton::onPress() { doorV->play("VgarderobDoorOpen"); }

}  // namespace game
