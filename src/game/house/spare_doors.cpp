/*
 * Doors follow their animators: each frame the clip found playing updates doorOpen, and no code
 * here starts an opening or closing clip. The double door also polls its health, and running out
 * of it leads to the smash.
 */
#include "game/house/spare_doors.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace game {

void OpenCloseDoorV::onFrame() {
    static constexpr struct {
        std::string_view clip, tagAtRest;
        bool opens;
    } moves[] = {
        {"InnerDoorHOpen", "innerdoorHOpen", true},
        {"InnerDoorHClose", "innerdoorHClosed", false},
        {"InnerDoorVOpen", "innerdoorVOpen", true},
        {"InnerDoorVClose", "innerdoorVClosed", false},
    };

    // doorDead keeps this to one smash, as the object lives on for 10 seconds after it.
    if (doorHealth <= 0 && !doorDead) smash();
    for (const auto& move : moves) {
        // A clip plays for many frames, but once doorOpen agrees with it the row is skipped, so
        // swing runs once per change.
        if (doorOpen == move.opens || !own<Animator>()->isPlaying(move.clip)) continue;
        doorOpen = move.opens;
        run(swing(move.tagAtRest));
    }
}

void OpenCloseDoorV::smash() {
    doorDead = true;
    own<Animator>()->play("InnerDoorVSmash");
    object().setTag("Untagged");
    own<Collider>()->setEnabled(false);
    doorStop.switchOff();
    playSoundAt(doorDeadLjud, object().position());
    object().destroy(10);
}

Sequence OpenCloseDoorV::swing(std::string_view tagAtRest) {
    object().setTag("Untagged");
    co_await seconds(1);
    object().setTag(tagAtRest);
}

void lockerdoorscript::onFrame() {
    if (!doorOpen && own<Animator>()->isPlaying("LockerDoorOpen")) {
        doorOpen = true;
        object().setTag("Untagged");
    }
    if (doorOpen && own<Animator>()->isPlaying("LockerDoorClose")) doorOpen = false;
}

}  // namespace game
