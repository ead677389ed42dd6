/*
 * Turns the landing of a falling piece into a noise that she can hear and walk to. The classes
 * share one course of events in `NoiseMaker`, and a `NoiseRule` chosen in the constructor decides
 * which steps apply. `onTriggerEnter` starts `makeNoise`, which alerts her, hands over the marker
 * and plays the sound, then waits for `afterNoise` to close, settle or remove the piece. Her own
 * timers are changed directly through `Morvid`.
 */
#include "game/enemies/noise_makers.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/collisions.h"
#include "game/enemies/morvid.h"
#include "game/enemies/noise_marker.h"

namespace game {
namespace {

using OldOnly = NoiseRule::OldOnly;
using Yields = NoiseRule::Yields;

// clang-format off
constexpr NoiseRule
    furniture   {.once = true, .restartsSafeTimer = true, .oldOnly = OldOnly::markerAndSound, .closesVolume = true,
                 .settlesAfter = 5},
    candlestick {.restartsSafeTimer = true, .oldOnly = OldOnly::markerAndSound, .closesVolume = true,
                 .settlesAfter = 3},
    oneOfSeveral{.oldOnly = OldOnly::markerAndSound, .closesVolume = true, .settlesAfter = 5},
    breakable   {.once = true, .oldOnly = OldOnly::markerAndSound, .closesVolume = true, .settlesAfter = 3,
                 .vanishesAfter = 10},
    picture     {.restartsSafeTimer = true, .oldOnly = OldOnly::sound, .settlesAfter = 6},
    unseen      {.onGravelToo = true, .freezes = true, .vanishesAfter = 5},
    debris      {.restartsSafeTimer = true, .yields = Yields::afterNoise, .vanishesAfter = 10},
    lumber      {.restartsSafeTimer = true, .yields = Yields::afterNoise},
    item        {.restartsSafeTimer = true, .yields = Yields::always, .returnsFromBelow = true},
    dart        {.returnsFromBelow = true};
// clang-format on

}  // namespace

// The base class keeps only a reference to the rule, so a rule must outlive its noise maker, as
// these namespace constants do.
objectFallFloor::objectFallFloor() : SoundingNoiseMaker(furniture) {}
ljusstakeFallFloar::ljusstakeFallFloar() : SoundingNoiseMaker(candlestick) {}
ObjectFallFloorMultiple::ObjectFallFloorMultiple() : SoundingNoiseMaker(oneOfSeveral) {}
ObjectFallFloorDestroys::ObjectFallFloorDestroys() : SoundingNoiseMaker(breakable) {}
objectsFallFloorTavla::objectsFallFloorTavla() : NoiseMaker(picture) {}
noiceObjectFalls::noiceObjectFalls() : NoiseMaker(unseen) {}
objectSoundAndDestroys::objectSoundAndDestroys() : SoundingNoiseMaker(debris) {}
KartongMakeSound::KartongMakeSound() : SoundingNoiseMaker(lumber) {}
PlanksMakesSound::PlanksMakesSound() : SoundingNoiseMaker(lumber) {}
HandObjectFalls::HandObjectFalls() : SoundingNoiseMaker(item) {}
arrowFalls::arrowFalls() : SoundingNoiseMaker(dart) {}

void NoiseMaker::onStart() {
    Morvid = findNamed("MorvidParent");
    if (rule_.returnsFromBelow) objectResetPos = findNamed("ObjectResetPoint");
}

void NoiseMaker::onTriggerEnter(const Contact& other) {
    if (other.hasTag("golv") || (rule_.onGravelToo && other.hasTag("grus"))) {
        // The flag is set on any landing, but only a rule with `once` lets it stop the next noise.
        if (!std::exchange(touchGround, true) || !rule_.once) run(makeNoise());
    } else if (other.hasTag("Player")) {
        if (rule_.yields == Yields::always || (rule_.yields == Yields::afterNoise && haveMakedSound))
            letPlayerThrough(piece(), other);
    } else if (other.hasTag("resetfloor") && objectResetPos) {
        piece().setPosition(objectResetPos.position());
    }
}

Sequence NoiseMaker::makeNoise() {
    const Sound sound = chooseSound();
    // A piece that is made during play can land before its first frame.
    if (!Morvid) Morvid = findNamed("MorvidParent");
    if (Morvid) {
        Morvid->hearNoise();
        if (rule_.restartsSafeTimer) Morvid->resetSafeTimer = false;
        // Her search starts its eight seconds again with each noise.
        Morvid->timerSearch = 0;
    }

    const marker::HandOver handOver = marker::handOver(spawnObject, object().pose());
    const bool onlyOld = handOver == marker::HandOver::clearedOldOne;
    // `handOver` made no marker in this case. Furniture makes one here and sounds, a picture only
    // sounds, and a box does neither.
    if (onlyOld && rule_.oldOnly == OldOnly::markerAndSound) spawnObject.spawn(object().pose());
    if (sound && (!onlyOld || rule_.oldOnly != OldOnly::nothing)) own<AudioSource>()->playOnce(sound);
    // The wait is part of the sequence: when a marker was replaced, furniture settles 5.5 seconds
    // after landing instead of 5, and its volume closes half a second later too.
    if (handOver == marker::HandOver::replacedOne) co_await marker::removeReplaced();
    co_await afterNoise();
}

Sequence NoiseMaker::afterNoise() {
    // Runs alongside the steps below, so its two seconds delay nothing.
    if (rule_.yields == Yields::afterNoise) run(HaveMakedSound());
    if (rule_.closesVolume) own<Collider>()->setEnabled(false);
    if (rule_.freezes) own<RigidBody>()->setKinematic(true);
    if (rule_.settlesAfter > 0) {
        co_await seconds(rule_.settlesAfter);
        settle();
    }
    // The times add up: a breakable piece settles after 3 seconds and goes after 13.
    if (rule_.vanishesAfter > 0) {
        co_await seconds(rule_.vanishesAfter);
        piece().destroy();
    }
}

Sequence NoiseMaker::HaveMakedSound() {
    co_await seconds(2);
    haveMakedSound = true;
}

void NoiseMaker::settle() {
    // Without colliders the body would drop through the floor, so it is made kinematic in the same
    // step.
    disableColliders(piece());
    Ref<RigidBody>(piece())->setKinematic(true);
    nameIt();
}

// A piece that bounces settles once for each noise, and under a longer name it would never be found again.
void NoiseMaker::nameIt() {
    if (std::exchange(notMore, true)) return;
    fmt::memory_buffer name;
    fmt::format_to(fmt::appender(name), "{}(Clone)", piece().name());
    piece().setName({name.data(), name.size()});
}

}  // namespace game
