/*
 * Stages the three ways a lost game is shown: a blow in the cellar, a waking in the coffin and the
 * guillotine. Each stage function fills its own fields of the one `playerDead` on the game
 * controller, while `buildGameOvers` sets those they share. A scene is a shot of timed framings,
 * laid out in the space of one place in the plan, with sounds and figures started by actions on
 * the same clock. Whoever moves a framing in time must therefore move the matching actions too.
 */
#include "art/figures/morvid_figure.h"
#include "art/paints.h"
#include "art/player/beds.h"
#include "art/player/hideaways.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/flow/game_over.h"
#include "scenes/house/flow/builders.h"
#include "scenes/house/plan.h"
#include "scenes/screen/overlays.h"
#include "scenes/staging.h"

namespace scenes {
namespace {

using namespace game;

/// The player kneels before her in the cellar, and is struck down two seconds in.
void stageTheBlow(const House& house, playerDead& dead) {
    // Turns positions relative to the floor spot into world positions, so the whole scene moves
    // with the plan.
    const auto on = [](float x, float y, float z) { return plan::gameOverFloor.point(x, y, z); };
    dead.MorvidEndPos = Object::create("MorvidEndPos", {}, at(on(0, 0, -2), plan::north));
    // Between 2 s and 2.5 s the eye drops from 1.55 to 0.3 and the tilt goes from -4 to 62: the
    // player falls on one side. By 5.4 s the gaze has risen to 2.8 again.
    dead.cam1 = addShot("GameOverCam1", {{0, on(0, 1.5f, 1.9f), on(0, 0.9f, -2)},
                                         {1.3f, on(0, 1.6f, 1.7f), on(0, 3, -1.4f)},
                                         {2, on(0, 1.55f, 1.8f), on(0, 2.9f, -1), -4},
                                         {2.5f, on(0.7f, 0.3f, 2.1f), on(0, 0.5f, -2), 62},
                                         {3.4f, on(0.7f, 0.3f, 2.1f), on(0, 0.7f, -2), 55},
                                         {5.4f, on(0.7f, 0.35f, 2.1f), on(0, 2.8f, -0.4f), 24}});

    const Cast& cast = house.cast;
    addAction(dead.cam1, 0, [body = cast.morvidBody] { body.switchOn(); });  // She may be lying knocked out.
    // Starts 0.58 s before the sound of the blow, to give the swing time to land at 2 s. The fall
    // sounds at 2.4 s, just before the view reaches the floor at 2.5 s.
    addAction(dead.cam1, 1.42f, [figure = Ref<Animator>(cast.morvidFigure)] { figure->crossFade("Hit"); });
    // The cue is created by the capture while the scene is built, and waits for its switch.
    addAction(dead.cam1, 2, [blow = addCue("Blow", art::sounds::blow())] { blow.switchOn(); });
    addAction(dead.cam1, 2.4f, [fall = addCue("Fall", art::sounds::bodyFalls())] { fall.switchOn(); });

    dead.soundHolder = Object::create("EndSound", {}, at(on(0, 2, 1))).switchOff();
    dead.soundHolder.add<endSound>().playerEnd = art::sounds::gameOverSting();
}

/// The player comes round in the coffin in the yard, peers over its rim at nobody, sinks back, and there she is.
void stageTheCoffin(playerDead& dead) {
    const auto in = [](float x, float y, float z) { return plan::yardCoffin.point(x, y, z); };
    // The two places of the eye: 0.42 above the coffin's floor when lying, and 0.4 above its rim
    // when peering, which is high enough to see out.
    const Vec3 lying = in(-1.3f, art::coffinFloor + 0.42f, 0), peering = in(-0.9f, art::coffinRim + 0.4f, 0.15f);
    // From 4.2 s to 6.6 s the raised eye sweeps the yard. The framings at 8.1 s and 8.35 s are
    // equal on purpose: they hold the view still for a quarter of a second before it whips round
    // to her by 8.6 s.
    dead.cam2 = addShot("GameOverCam2",
                        {{0, lying, in(0.2f, 4, -0.2f), 8},
                         {2.2f, lying, in(1.5f, 2, 0)},
                         {4.2f, peering, in(2, 1, 0.4f)},
                         {5.6f, peering, in(0.5f, 2, 5), -5},
                         {6.6f, peering, in(-4, 2.2f, 5), -5},
                         {8.1f, lying, in(0.6f, 1.5f, -0.9f)},
                         {8.35f, lying, in(0.6f, 1.5f, -0.9f)},
                         {8.6f, lying, in(-0.9f, 2.6f, 1.2f)}},
                        68);
    // Stands apart from the shot, so it has to be switched on by an action of its own at 0.
    const Object legs = Object::create("Legs", {}, at(in(-0.25f, art::coffinFloor + 0.04f, 0))).switchOff();
    legs.add<Renderer>(art::sleeper());
    addAction(dead.cam2, 0, [legs] { legs.switchOn(); });
    addAction(dead.cam2, 4.4f, [laugh = addCue("Laugh", art::sounds::morvidLaughs())] { laugh.switchOn(); });

    // Her body is put on the cue's own object, so one switch shows her and sounds the sting. No
    // timed action here throws that switch: `playerDead` holds her as `morvidOverPlayer`.
    const Object figure = addCue("MorvidOverPlayer", art::sounds::scareSting());
    figure.moveTo(at(in(-0.8f, 0, 2.65f), 192));
    art::addMorvid(figure);
    addAction(figure, 0, [animator = Ref<Animator>(figure)] { animator->play("MorvidEnd"); });
    dead.morvidOverPlayerAnim = dead.morvidOverPlayer = figure;
}

// The origin is the cord's lower end, with 5 of cord above it. The ring's centre is 0.1 below and
// its radius 0.11, so its top just meets the cord.
Mesh pullCord() {
    return art::makeMesh("pull cord", [](art::MeshBuilder& m) {
        m.paint(art::paints::rope()).cylinder({0, 0, 0}, {0, 5, 0}, 0.025f, 5);
        m.paint(art::paints::iron()).ring({0, -0.1f, 0}, axis::forward, 0.11f, 0.018f);
    });
}

/// The player lies face up under the blade, and watches her come.
void stageTheGuillotine(const House& house, playerDead& dead) {
    const auto by = [](float x, float y, float z) { return plan::guillotine.point(x, y, z); };
    // One eye point serves each framing up to 12.58 s, where only the gaze and the tilt change.
    // The last one, at 13.1 s, moves the eye down to 0.6 with a tilt of 110.
    const Vec3 eye = by(0, 1.5f, 0.8f), blade = by(0, 4, -0.3f), face = by(0.75f, 3, 2.1f);
    // The blade lands at 12.6 s, and the view rolls off the bench.
    dead.endScene2 = addShot("GuillotineScene",
                             {{0, eye, blade, 6},
                              {2.8f, eye, blade},
                              {4.8f, eye, by(2.2f, 2.4f, 8), 12},
                              {7.4f, eye, by(1.4f, 2.8f, 4.6f), 9},
                              {9.6f, eye, face, 5},
                              {11.9f, eye, face},
                              {12.3f, eye, blade},
                              {12.58f, eye, by(0, 2.6f, -0.3f)},
                              {13.1f, by(0.2f, 0.6f, 2), by(-1, 2, 0), 110}},
                             70);
    // Switched on at 0 of the shot, so the walk, the cord and the set's own actions share the
    // shot's clock. Switching it on later would put them all behind the camera.
    const Object set = Object::create("GuillotineSet").switchOff();
    addAction(dead.endScene2, 0, [set] { set.switchOn(); });
    dead.morvidAnimHolder = addWalkingMorvid(set, by(2.2f, 0, 8.3f), by(1, 0, 3.5f), 5.2f).descendant("Figure");
    const Object cord = set.addChild("PullCord", at(by(0.9f, 3.45f, 1.36f)));
    cord.add<Renderer>(pullCord());
    // The cord is pulled from 12.1 s to 12.45 s, ahead of the blade's landing. The view is back on
    // the blade at 12.3 s, in time to follow it down.
    cord.add<Animator>().addAutoClip(Clip("Pull").move("", {{12.1f, Vec3(0)}, {12.45f, {0, -0.9f, 0}}}));
    addAction(set, 0.5f, [sting = addCue("Sting", art::sounds::gameOverSting())] { sting.switchOn(); });
    addAction(set, 9.8f, [laugh = addCue("Laugh", art::sounds::morvidLaughs())] { laugh.switchOn(); });

    dead.giljoAnimHolder = house.items.guillotine;
    dead.giljoSoundHolder = addCue("BladeSound", art::sounds::guillotineFalls());
    dead.BGnoiceHolder = house.sound.house;
}

}  // namespace

void buildGameOvers(House& house) {
    const Hud& hud = house.hud;
    // Made first, because the stage functions below write into it.
    auto& dead = house.gameController.add<playerDead>();
    dead.blackScreen = dead.blackScreenTexture = hud.blackScreen;
    dead.fadeBlackSpeed = 1;
    dead.gameOverTexture = dead.gameOverText = addTitle(hud.root, "Game over\nYour days have run out", rgb(0xc2463c));
    dead.bloodscreenEnd = hud.bloodAtTheEnd;
    dead.gameController = house.gameController;
    dead.player = house.player.body;
    dead.playerInBed = house.flow.playerInBed;
    dead.morvid = house.cast.morvid;
    dead.cellarDoor = house.mechanisms.cellarDoor;
    dead.musicHolder = house.sound.music;

    stageTheBlow(house, dead);
    stageTheCoffin(dead);
    stageTheGuillotine(house, dead);
}

}  // namespace scenes
