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

/// The volumes on either side of a way.
struct Curtains {
    Object behind, ahead;
};

/// Two curtains across a way, too far apart to be touched at once: the one passed last says which side the player is
/// on.
Curtains addBorder(const plan::Spot& way, float apart, Object behind, Object ahead) {
    const Vec3 curtain{way.size.x + (way.size.z > 1 ? 0 : 2), way.size.y - 0.6f, 0.1f};
    return {addZone(at(way.point(0, 0, -apart / 2), way.yaw), curtain, ahead, behind).object(),
            addZone(at(way.point(0, 0, apart / 2), way.yaw), curtain, behind, ahead).object()};
}

/// Out of doors the night is high, and within it is low.
void tellTheNight(Object outdoors, Object indoors, Object night) {
    outdoors.add<TriggerNightSoundHigh>().nightSoundHolder = night;
    indoors.add<TriggerNightSoundLow>().nightSoundHolder = night;
}

/// Heard from its place, and more faintly through walls.
AudioSource& addOutdoorSound(Object object, Sound sound, float fullWithin, float silentBeyond) {
    auto& source = object.add<AudioSource>();
    source.clip = sound;
    source.playsWhenSwitchedOn = true;
    source.fullVolumeWithin = fullWithin;
    source.silentBeyond = silentBeyond;
    return source;
}

/// In the grass round the yard, in the woodpile and on the lane's verge. Each strikes up a while after dark.
void addCrickets() {
    constexpr Vec3 places[] = {{-15, 0.1f, -1.5f}, {-15, 0.1f, -16.5f}, {5, 0.1f, -17},
                               {13, 0.1f, -1},     {21, 0.2f, -8.5f},   {-8.5f, plan::cellarY, 33}};
    constexpr float pitches[] = {1, 0.97f, 1.04f, 0.95f, 1.02f, 1.06f};
    const sounds::Sounds songs = sounds::crickets();
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Object cricket = Object::create("Cricket", {}, at(places[i]));
        auto& source = addOutdoorSound(cricket, songs[i % songs.size()], 1.5f, 22);
        source.loops = true;
        source.pitch = pitches[i];
        source.setVolume(0);
        cricket.add<fadecrickers>();
    }
}

/// The night, the crickets and the woods, and where the player hears which.
void buildOutdoors(const Soundscape& sound, const Curtains& yardDoor, const Curtains& shedStairs) {
    addLoop(sound.night, sounds::nightSound(), 0).playsWhenSwitchedOn = true;
    sound.night.add<FadeNightSound>();
    tellTheNight(yardDoor.behind, yardDoor.ahead, sound.night);
    tellTheNight(shedStairs.ahead, shedStairs.behind, sound.night);
    const Vec3 windowZone{3, 2.5f, 2.6f};
    tellTheNight(addVolume("NightZone", plan::windowOutside, windowZone),
                 addVolume("NightZone", plan::windowInside, windowZone), sound.night);
    // Where the player gets up each morning: a day that ended out of doors leaves the night high.
    addVolume("NightZone", plan::playerStart, {2, 2.5f, 2}).add<TriggerNightSoundLow>().nightSoundHolder = sound.night;

    addCrickets();

    sound.forest.placeIn({}, at({20, 3.2f, plan::woodshed.fromZ - 5}));  // behind the woodshed's window
    addOutdoorSound(sound.forest, sounds::forestWind(), 10, 40);
    const Bounds shed = plan::woodshed.inside();
    addVolume("ForestZone", at({shed.center().x, plan::woodshed.floor, shed.center().z}),
              {shed.size().x, 3, shed.size().z})
        .add<triggerForestSound>()
        .soundHolder = sound.forest;
    sound.laneForest.placeIn({}, at(plan::laneGateway.position + Vec3(6, 4, 6)));
    addOutdoorSound(sound.laneForest, sounds::forestWind(), 10, 40);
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
    const Curtains shedStairs = addBorder(plan::shedStairs, 3, sound.cellar, sound.yard);
    const Curtains yardDoor = addBorder(plan::yardDoor, 1.8f, sound.yard, sound.house);
    buildOutdoors(sound, yardDoor, shedStairs);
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
