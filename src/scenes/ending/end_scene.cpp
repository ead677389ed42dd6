/*
 * Builds the night scene in front of the house, with two endings staged side by side in it. Each
 * staging function fills its own fields of one startEndScene component; the cameras, figures and
 * teddies start switched off. The grounds and lights are shared, and so is the theme, which must
 * exist before the cameras because a music event in each camera's clip plays it. The house front
 * lies near z 0 and the gate at z 17.
 */
#include "scenes/ending/end_scene.h"

#include "art/building/exterior.h"
#include "art/building/windows.h"
#include "art/ending/churchyard.h"
#include "art/figures/morvid_figure.h"
#include "art/figures/ombrelise_figure.h"
#include "art/items/items.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen_picture.h"
#include "game/common/stored_settings.h"
#include "game/flow/endings.h"
#include "scenes/house/shell/shell.h"
#include "scenes/screen/overlays.h"
#include "scenes/staging.h"

namespace scenes {
namespace {

using namespace game;

constexpr Color mist = rgb(0x1b2436);
constexpr float gateZ = 17;
const Vec3 grave{7.5f, 0, 8};

void place(Mesh mesh, const Pose& pose = {}) {
    Object::create("Scenery", {}, pose).add<Renderer>(mesh, Mobility::fixed);
}

void hangLantern(Vec3 hook) {
    place(art::gateLantern(), at(hook));
    addLight({.position = hook + Vec3(0, -0.55f, 0), .intensity = 1.1f, .range = 11, .softness = 0.1f});
}

void buildHouseFront() {
    place(art::houseFront());
    for (int column : {-2, -1, 0, 1, 2}) {
        // The middle column starts a storey up, above the door, so nine sashes are placed in all.
        for (int storey = column == 0 ? 1 : 0; storey < 2; ++storey) {
            // The 3 keeps the sum positive even for column -2, so the remainder is never negative.
            // Upstairs, columns -2 and 1 give 3 and 6 and are lit; the four windows below give 1,
            // 2, 4 and 5 and stay dark.
            const bool lit = (column + storey * 2 + 3) % 3 == 0;
            place(art::sash(art::frontWindowSize, art::roomView(lit)),
                  at({4.9f * float(column), 3.4f + 5.6f * float(storey), 0.3f}));
        }
    }
}

void buildGrounds() {
    buildHouseFront();
    place(art::frontLawn());
    // Tipped, so that the moon stands beside the roof.
    Object::create("Sky", {}, at(Vec3(0), Vec3(-12, 9, 0)))
        .add<Renderer>(art::nightSky(shell::towardsMoon))
        .material.shader = Shading::sky;
    place(art::gateAndRailings(), at({0, 0, gateZ}));
    place(art::childsGrave(), at(grave, 20));

    const Vec2 stones[] = {{4.4f, 5}, {10.5f, 5}, {12.5f, 9.5f}, {-4.6f, 12.5f}, {-7.5f, 8.5f}, {-5, 5.5f}, {-10, 12}};
    // Runs on from the seven stones (0 to 6) into the trees (7 to 10), so no two share a number.
    int kind = 0;
    for (const Vec2& stone : stones) {
        // Taken from the stone's own x, so the stones look crooked yet stand the same in every
        // build: up to 7 degrees of lean, and twice that in yaw.
        const float lean = 7 * std::sin(stone.x * 3);
        place(art::gravestone(kind++), at({stone.x, 0, stone.y}, Vec3(lean, 2 * lean, -lean)));
    }
    for (const Vec3& tree : {Vec3(-13, 0, 7), Vec3(15, 0, 4), Vec3(-21, 0, -2), Vec3(23, 0, -4)})
        place(art::deadTree(kind++), at(tree));
}

void lightTheNight() {
    fog() = {.on = true, .color = mist, .startDistance = 9, .endDistance = 64};
    setAmbientLight(rgb(0x414d68));
    addLight({.kind = Light::Kind::moon,
              .direction = glm::normalize(Vec3(0.7f, -0.6f, -0.35f)),
              .color = rgb(0x9dbcf0),
              .intensity = 0.55f,
              .softness = 0.15f});
    addLight({.position = {0.4f, 3.8f, -1.8f}, .intensity = 1.8f, .range = 16});
    addLight({.position = grave + Vec3(1.5f, 1, 1.2f), .intensity = 1, .range = 8, .softness = 0.1f});
    hangLantern({0, 5.2f, 1.5f});
    for (float side : {-1.0f, 1.0f}) hangLantern({side * 2.6f, 3, gateZ + 0.62f});

    auto& wind = Object::create("Wind").add<AudioSource>();
    wind.clip = art::sounds::yardAmbience();
    wind.loops = wind.playsWhenSwitchedOn = true;
    wind.positional = false;
    wind.setVolume(0.5f);
}

/// The framings' times are seconds of play: the clip is made twice as fast, because it is played at half speed.
Object addEndCamera(std::vector<Framing> framings, const Ref<playEndMusic>& theme) {
    // The list came by value, so halving touches only this copy: a framing at 19 seconds gets the
    // key time 9.5.
    for (Framing& framing : framings) framing.time /= 2;
    const Object camera = Object::create("EndCamera").switchOff();
    auto& lens = camera.add<Camera>();
    lens.farPlane = 90;
    lens.background = mist;
    // The event is in clip time as well, so the theme starts about 0.2 seconds into play.
    camera.add<Animator>().addClip(cameraMove("EndBookCamera", framings).event(0.1f, "music")).bind("music", [theme] {
        theme->play();
    });
    camera.add<animationSpeed1>().CameraAnim = camera;
    return camera;
}

/// The player backs away through the gate. She watches from the door, until the fog brings her to the bars.
void stagePlainEnding(startEndScene& end, const Ref<playEndMusic>& theme) {
    end.cam1 = addEndCamera({{0, {0.3f, 2.4f, 7.5f}, {0, 2.9f, 0}},
                             {7.5f, {0, 2.7f, gateZ + 4.2f}, {0, 5.2f, 0}},
                             {19, {0, 2.9f, gateZ + 5.5f}, {0, 5.2f, 0}}},
                            theme);
    // She starts at z -0.2, on the doorstep. The clip moves this parent 16.7 along z and down by
    // the doorstep's height, which brings her to z 16.5 on the ground, half a unit short of the
    // gate. Her figure is a child, so its own movements add to this one.
    end.morvid1 = Object::create("MorvidAtTheDoor", {}, at({0, art::doorstepHeight, -0.2f})).switchOff();
    end.morvid1.add<Animator>().addClip(
        Clip("MorvidMoveCamera")
            .move("", {{0, {0, 0, 0}}, {0.5f, {0, -0.2f, 3.5f}}, {1.1f, {0, -art::doorstepHeight, gateZ - 0.3f}}}));
    end.morvid1Anim = end.morvid1;
    end.morvidAnim = end.morvid1.addChild("Figure");
    art::addMorvid(end.morvidAnim);
    end.soundEffects = addCue("Scare", art::sounds::scareSting());
}

Object addTeddy(const Pose& pose) {
    const Object teddy = Object::create("Teddy", {}, pose).switchOff();
    teddy.add<Renderer>(art::item::teddy());
    return teddy;
}

/// Ombrelise has her teddy back, and can go. Her mother comes to the grave to see her off.
void stageTeddyEnding(startEndScene& end, const Ref<playEndMusic>& theme) {
    end.cam2 = addEndCamera({{0, grave + Vec3(1.3f, 1.6f, 3.4f), grave + Vec3(0.2f, 1.4f, 0)},
                             {7, grave + Vec3(2.6f, 2, 6), grave + Vec3(-0.6f, 1.5f, 0)},
                             {19, grave + Vec3(3.4f, 2.6f, 7.2f), grave + Vec3(-2.2f, 1.7f, 0)}},
                            theme);
    // Both figures hang from this object, so one switch brings them on together.
    end.morvid2 = Object::create("AtTheGrave").switchOff();
    end.morvid2Gone = addWalkingMorvid(end.morvid2, grave + Vec3(-6.5f, 0, -1.5f), grave + Vec3(-2.4f, 0, 1), 0.5f);
    const Object ombrelise = end.morvid2.addChild("Ombrelise", at(grave + Vec3(1.3f, 0.1f, -0.6f), -15));
    end.ombreliseTexture = art::addOmbrelise(ombrelise, 0.7f, true).gown;
    ombrelise.get<Animator>()->setSpeed("Attack", 0.1f);
    end.fadeSpeed = 0.8f;
    end.teddy = addTeddy(at(grave + Vec3(0, 1.27f, 0), 200));
    // Shares the first teddy's spot, turned 15 degrees further; the two start switched off.
    end.MorvidGoneTeddy = addTeddy(at(grave + Vec3(0, 1.27f, 0), 215));
}

}  // namespace

Object addClosingWords(Object parent, std::string_view text) {
    const Object words = addTitle(parent, text);
    auto& picture = *words.get<ScreenPicture>();
    picture.layout.offset.y = -0.33f;
    picture.style.size = 0.11f;
    return words;
}

Ref<playEndMusic> addEndingTheme() {
    const Object theme = Object::create("EndingTheme");
    auto& source = theme.add<AudioSource>();
    source.clip = art::sounds::endingTheme();
    source.positional = false;
    // Music turned off gives volume 0 and not a missing source, so the cameras' events still find
    // a theme to play.
    source.setVolume(settings().get(key::musicOff) == 0 ? 0.8f : 0);
    return theme.add<playEndMusic>();
}

void buildEndScene() {
    buildGrounds();
    lightTheNight();

    const Object director = Object::create("Ending");
    auto& end = director.add<startEndScene>();
    end.blackScreen = makeBlackScreen(director.addChild("BlackScreen"));
    end.fadeBlackSpeed = 0.7f;
    // Chooses the wording alone: both endings are staged whatever it holds.
    const bool withTeddy = settings().get(key::teddyInPlace) == 1;
    end.theEndText1 = addClosingWords(director, withTeddy ? "You escaped\nand Ombrelise is at rest" : escapedWords);
    end.theEndText2 = addClosingWords(director, escapedInPracticeWords);
    // From just inside the gate, z 16, back to z 3.4 before the house.
    end.morvid3Home = addWalkingMorvid({}, {-1, 0, gateZ - 1}, {-0.6f, 0, 3.4f}, 7).switchOff();

    const Ref<playEndMusic> theme = addEndingTheme();
    stagePlainEnding(end, theme);
    stageTeddyEnding(end, theme);
}

}  // namespace scenes
