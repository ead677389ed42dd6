#include "art/sounds/sounds.h"
#include "game/frontend/ambience.h"
#include "game/frontend/music.h"
#include "game/frontend/sound_banks.h"
#include "scenes/house/furnishings/furnishings.h"
#include "scenes/house/plan.h"
#include "scenes/house/player/builders.h"

namespace scenes {

namespace {

using namespace game;
namespace sounds = art::sounds;

void fillBank(soundEffects& bank) {
    bank.PCaught = sounds::caughtSting();
    bank.exitDoorOpen = sounds::heavyDoorOpens();
    bank.playerHit = sounds::blow();
    bank.hukaSig = sounds::crouch();
    bank.stand = sounds::standUp();
    bank.bedNer = sounds::slideUnderBed();
    bank.bedUpp = sounds::slideOutOfBed();
    bank.manakin = sounds::scareSting();
    bank.crossbowShoot = sounds::crossbowShot();
    bank.crossbowLoad = sounds::crossbowLoads();
    bank.inCoffin = sounds::coffinCloses();
    bank.OutCoffin = sounds::coffinOpens();
    bank.landSound = sounds::deadlyLanding();
    bank.landBRSound = sounds::softLanding();
    bank.fallFloor = sounds::floorGivesWay();
    bank.placeTavelbit = sounds::putDown();
    bank.gunShot = sounds::gunShot();
    bank.inCar = sounds::carDoorShuts();
    bank.outCar = sounds::carDoorOpens();
    bank.shotgunLoad = sounds::gunLoads();
    bank.shotgunEmpty = sounds::gunEmpty();
    bank.pickUpLoaded = sounds::pickUpWeapon();
}

AudioSource& addLoop(Object object, Sound loop, float volume) {
    auto& source = object.add<AudioSource>();
    source.clip = loop;
    source.loops = true;
    source.positional = false;
    source.setVolume(volume);
    return source;
}

void addAmbience(Object object, Sound loop, float volume = 0) {
    addLoop(object, loop, volume).playsWhenSwitchedOn = true;
    object.add<backgroundSound>().knappLjud = sounds::buttonClick();
}

template <class Zone = fadeBGsounds>
Zone& addZone(const Pose& pose, Vec3 size, Object from, Object to) {
    auto& zone = addVolume("AmbienceZone", pose, size).add<Zone>();
    zone.Sound1 = from;
    zone.Sound2 = to;
    return zone;
}

/// Two curtains across a way, too far apart to be touched at once: the one passed last says which side the player is
/// on.
void addBorder(const plan::Spot& way, float apart, Object behind, Object ahead) {
    const Vec3 curtain{way.size.x + (way.size.z > 1 ? 0 : 2), way.size.y - 0.6f, 0.1f};
    addZone(at(way.point(0, 0, -apart / 2), way.yaw), curtain, ahead, behind);
    addZone(at(way.point(0, 0, apart / 2), way.yaw), curtain, behind, ahead);
}

}  // namespace

void buildSoundscape(House& house) {
    const Soundscape& sound = house.sound;
    fillBank(sound.effects.add<soundEffects>());
    sound.effects.placeIn(house.player.head);

    addAmbience(sound.house, sounds::houseAmbience());
    addAmbience(sound.cellar, sounds::cellarAmbience());
    addAmbience(sound.yard, sounds::yardAmbience());
    addAmbience(sound.clicks, {}, 1);

    addBorder(plan::cellarStairs, 3, sound.cellar, sound.house);
    addBorder(plan::shedStairs, 3, sound.cellar, sound.yard);
    addBorder(plan::yardDoor, 1.8f, sound.yard, sound.house);
    // Under the weak floor. The house stays the house: this zone is there to arm the landing.
    const Pose belowWeakFloor = at(plan::weakFloor.point(0, -1.5f, 0));
    addZone<fadeBGsoundsBR>(belowWeakFloor, {3.5f, 0.5f, 4}, sound.cellar, sound.house).landSoundTrigger =
        house.player.landingZone;

    addLoop(sound.music.switchOff(), sounds::houseTheme(), 0.3f);
    sound.music.add<fadeMusic>().playMusic = true;
    addLoop(sound.teddyMusic, sounds::musicBox(), 0);
    sound.teddyMusic.add<fadeUpDownTeddyMusic>();
}

}  // namespace scenes
