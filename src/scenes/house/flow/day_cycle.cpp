/*
 * Sets up `startNewDay`, the script on the game controller that opens a day: its titles, the
 * controls it gives back, the waking in bed and the parts of the house it works on. The component
 * is made first, and three helpers and `buildDayCycle` itself then fill its fields. Many fields
 * are set in pairs by one chained assignment, so both refer to the same thing and a change through
 * one shows in the other. The waking scene is gathered under `playerInBed`, which the day endings
 * and the game overs use as well.
 */
#include "game/flow/day_cycle.h"

#include "art/player/beds.h"
#include "art/player/view_clips.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen_picture.h"
#include "game/flow/lifetimes.h"
#include "game/flow/messages.h"
#include "scenes/ending/end_scene.h"
#include "scenes/house/flow/builders.h"
#include "scenes/house/plan.h"
#include "scenes/house/player/builders.h"
#include "scenes/screen/overlays.h"
#include "scenes/staging.h"

namespace scenes {
namespace {

using namespace game;

/// On, but unseen until it is faded in.
Object addDayText(const Hud& hud, std::string_view text, Color color = rgb(0xe9dfc8)) {
    const Object title = addTitle(hud.dayTexts, text, color).switchOn();
    title.get<ScreenPicture>()->setAlpha(0);
    return title;
}

/// A line that sinks down the screen. Its holder undoes the height that it sets for itself, and slows it.
template <class Sinking>
Object addSinkingText(const Hud& hud, std::string_view text) {
    // The line starts at `startHeight` in the holder's space, which the scale turns into
    // `startHeight * slowing` on screen. Taking that off first makes every line begin at 0.43.
    // With a start height of 2, the holder sits at -0.07 and the line at -0.07 + 0.5 = 0.43; after
    // that, each unit it sinks shows as 0.25.
    constexpr float slowing = 0.25f;
    const Object holder = hud.root.addChild(
        "SinkingText", {.position = {0, 0.43f - Sinking::startHeight * slowing, 0}, .scale = Vec3(slowing)});
    const Object line = addTitle(holder, text);
    line.get<ScreenPicture>()->style.size = 0.06f;
    line.get<ScreenPicture>()->depth = depth::hints;
    line.add<Sinking>();
    return line;
}

void addTexts(const Hud& hud, startNewDay& cycle) {
    constexpr Color red = rgb(0xc2463c);
    // The index is one less than the day's number, so `days[0]` is "Day One" and slot 5, filled
    // below, is the sixth day.
    for (std::size_t day = 0; day < 5; ++day)
        cycle.days[day] = cycle.dayTexts[day] =
            addDayText(hud, std::array{"Day One", "Day Two", "Day Three", "Day Four", "Day Five"}[day]);
    cycle.days[5] = cycle.dayTexts[5] = addDayText(hud, "Day Six\nBorrowed time", red);
    // The fifth day has two titles: the plain one in `days[4]` and this red one for a game that
    // ends there. "Day Six" is for the extra day that the picture earns.
    cycle.day5LastDay = cycle.day5LastDayText = addDayText(hud, "Day Five\nThe last day", red);
    cycle.allTexts = hud.dayTexts;
    cycle.haveToLeaveText = addSinkingText<TextInactive2>(hud, "I won't last many more days in here.");
    addVolume("FirstStepsOut", at(plan::bedroomDoor.point(0, 0, -2)), {3, 3, 2})
        .add<NeedToGetOuttrigger>()
        .needToGetOutText = addSinkingText<TextInactivate>(hud, "I have to find a way out of this house.");

    cycle.playerGetExtraDay = hud.hint("The picture is whole. She will spare me one more day.").switchOn();
    // The object is on but its picture is disabled, so the hint stays unseen until the picture is
    // enabled. Switching the object on isn't enough to show it.
    cycle.playerGetExtraDay.get<ScreenPicture>()->setEnabled(false);
    cycle.playerGetExtraDay.add<MorvidGoneText>().text = Object(cycle.playerGetExtraDay);

    // These two fill the dark before the first day's text.
    const Object prologue = addTitle(hud.dayTexts, "I only came in to get out of the cold.").switchOn();
    prologue.get<ScreenPicture>()->style.size = 0.065f;
    cycle.MorvidMessage = addClosingWords(hud.root, "Practice\nMorvid is away at a funeral");
    for (Object text : {prologue, Object(cycle.MorvidMessage)}) {
        // Each text gets a lifetime of its own and names itself as the object to remove, so
        // neither depends on the other.
        auto& life = text.add<destroyObjects>();
        life.object = text;
        life.timer = 4.2f;
    }
}

void wireControls(const Hud& hud, startNewDay& cycle) {
    cycle.fadeBlackSpeed = 0.7f;
    cycle.fadeTextSpeed = 0.8f;
    cycle.blackScreen = cycle.blackScreenTexture = hud.blackScreen;
    cycle.bloodscreen = hud.bloodOnWaking;
    // The holders, because those are what a trap, a capture or a hiding place leaves switched off.
    cycle.joystick = hud.joystickParent.switchOff();
    cycle.crouchButton = hud.crouchParent.switchOff();
    cycle.allBedButtons = hud.allBedButtons;
    cycle.optionButton = hud.optionButton;
    cycle.mittPrick = hud.crosshairDot;
    cycle.joystickTexture = hud.joystick;
    cycle.joystickRingTexture = hud.joystickRing;
    // Hidden through its alpha, not by switching it off. The line has to follow the assignment
    // above, because it goes through that field.
    cycle.joystickRingTexture->setAlpha(0);
}

// Camera, sleeper and animator all belong to `playerInBed`, so one switch brings the whole scene
// and the clips move it as one.
void stageWakeUp(const House& house, startNewDay& cycle) {
    const Object inBed = house.flow.playerInBed;
    // Has the place, eye height and turn of the player's own start, so the view doesn't jump when
    // the waking eye gives way to the player's camera.
    inBed.addChild("WakingEye", at(plan::playerStart.position + toPlayerEye, plan::playerStart.yaw)).add<Camera>();
    // The offset is in the bed's space, 0.04 above the mattress, so the sleeper follows if the
    // plan moves or turns the bed.
    inBed.addChild("Sleeper", plan::bed1.pose() * at({-0.55f, art::mattressTop + 0.04f, 0.05f}))
        .add<Renderer>(art::sleeper());
    auto& animator = inBed.add<Animator>();
    for (const Clip& clip : art::wakeUpClips()) animator.addClip(clip);
    cycle.animationHolder = cycle.playerInBed = inBed;

    cycle.bloodOnBed = Object::create("BloodOnBed", {}, plan::bed1).switchOff();
    cycle.bloodOnBed.add<Renderer>(art::bloodOnBed());
    cycle.kliverUrBedLjud = addCue("ClimbOutOfBed", art::sounds::climbOutOfBed());

    cycle.soundHolder = Object::create("DayBell");
    // Not positional, so the bell is equally loud wherever the player wakes; its object is created
    // without a place.
    cycle.soundHolder.add<AudioSource>().positional = false;
    cycle.soundHolder.add<SoundEffectsPlayerInBed>().startText = art::sounds::dayBell();
}

}  // namespace

// Runs once to link things up. The component has to exist before the helpers are called, since
// they take it by reference.
void buildDayCycle(House& house) {
    auto& cycle = house.gameController.add<startNewDay>();
    addTexts(house.hud, cycle);
    wireControls(house.hud, cycle);
    stageWakeUp(house, cycle);

    cycle.Player = house.player.body;
    cycle.playerCam = house.player.camera;
    cycle.clipPlaneHolder = house.player.camera;
    cycle.savedValue = house.player.sensitivity;
    cycle.Morvid = house.cast.morvid;
    cycle.MorvidEye = house.cast.morvidEye;
    cycle.MorvidEyeColor = house.cast.morvidEyeColor;
    cycle.gameController = house.gameController;
    cycle.soundHolder2 = house.sound.house;
    cycle.musicHolder = house.sound.music;

    cycle.doorRoom1 = house.mechanisms.doorRoom1;
    cycle.doorRoom2 = house.mechanisms.doorRoom2;
    cycle.bokhyllaClose = house.mechanisms.bookshelf;
    cycle.KnarrandeGolv = house.sound.creakingBoards;
    cycle.KnarrandeGolvExtreme = house.sound.creakingBoardsOnExtreme;
    const Items& items = house.items;
    // Counts the script's slots, not the layouts, so `items.layouts` must have at least as many
    // entries as `OP`.
    for (std::size_t layout = 0; layout < cycle.OP.size(); ++layout) cycle.OP[layout] = {items.layouts[layout]};
    // Here the source sets the count: `tavelBitPlaces` must have room for every spot, because
    // `std::copy` doesn't check the target's size.
    std::copy(items.picturePieceSpots.begin(), items.picturePieceSpots.end(), cycle.tavelBitPlaces.begin());
    cycle.tavla = items.pictureFrame;
    cycle.Teddy = items.loose(Item::teddy);
    cycle.TeddyPos = items.teddyHome;
}

}  // namespace scenes
