/*
 * Stages the escape by car as two timed scenes, one for the real game and one for practice.
 * `stageEscape` fits a view with the camera's shot, the change of music, the closing words and the
 * ending script; the two scenes share their first 3.9 seconds and one backdrop. Each view starts
 * switched off, and its timed actions switch on what the scene needs.
 */
#include "art/ending/churchyard.h"
#include "engine/render/renderer.h"
#include "game/flow/endings.h"
#include "scenes/ending/end_scene.h"
#include "scenes/house/flow/builders.h"
#include "scenes/house/plan.h"

#include "scenes/staging.h"

namespace scenes {
namespace {

/// From the middle of the brick wall's foot; z runs up the lane.
Vec3 inLane(float x, float y, float z) { return plan::brickWall.position + Vec3(x, y, z); }

/// What only this scene looks at: the road beyond the lane.
Object addBackdrop() {
    const Object backdrop = Object::create("LaneBackdrop").switchOff();
    const Vec3 laneEnd = plan::laneGateway.position;
    backdrop.addChild("Road", at(laneEnd)).add<Renderer>(art::countryRoad());
    for (int tree = 0; tree < 6; ++tree) {
        // Even trees stand at x -6 and odd ones at 6.5, each 10 further on: tree 3 is at 6.5 and z
        // 38, with the other mesh and its own turn.
        const Vec3 wayside{tree % 2 ? 6.5f : -6.0f, 0, 8 + 10 * float(tree)};
        backdrop.addChild("Tree", at(laneEnd + wayside, 100 * float(tree))).add<Renderer>(art::deadTree(7 + tree % 2));
    }
    return backdrop;
}

/// From the verge: the car bursts out, tears past and is gone. `afterwards` says where the view goes from there.
void stageEscape(const House& house, Object view, std::string_view text, const std::vector<Framing>& afterwards) {
    const Vec3 verge = inLane(-5.2f, 1.5f, 13);
    std::vector<Framing> framings{{0, verge, inLane(0, 2, -2)},
                                  {1.2f, verge, inLane(0, 2, 3)},
                                  {2.5f, verge, inLane(0, 1.6f, 13)},
                                  {3.9f, verge, inLane(0, 1.8f, 26)}};
    // Appended without sorting, so `afterwards` has to carry on from 3.9 s. The callers begin at
    // 5.2 and at 13.
    framings.insert(framings.end(), afterwards.begin(), afterwards.end());
    // The shot is switched on inside a view that is off, so it waits for the view alone.
    addShot("EscapeShot", framings).placeIn(view.switchOff()).switchOn();
    addAction(view, 0, [dot = house.hud.crosshairDot] { dot.switchOff(); });
    // The capture calls `addEndingTheme` while the scene is being built; at 3 s the theme only has
    // to be played.
    addAction(view, 3, [music = house.sound.music, theme = addEndingTheme()] {
        music.switchOff();
        theme->play();
    });

    auto& ending = view.add<game::theEndCarEscape>();
    ending.GameController = house.gameController;
    ending.theEndTexture = ending.theEndText = addClosingWords(house.hud.root, text);
    ending.fadeTextSpeed = 0.5f;
    ending.time = 6.5f;
    ending.time2 = 4.5f;
}

}  // namespace

void buildCarEnding(House& house) {
    const Object view = house.flow.escapeView, backdrop = addBackdrop();
    for (Object either : {view, house.flow.escapeViewInPractice})
        addAction(either, 0, [backdrop, woods = house.sound.laneForest] { switchOn(backdrop, woods); });
    stageEscape(house, view, escapedWords,
                {{5.2f, inLane(-3.6f, 1.5f, 13), inLane(0, 1.8f, 36)},
                 {6.1f, inLane(-3, 1.6f, 12.5f), inLane(4, 2.6f, 12)},
                 {7.2f, inLane(-2.4f, 1.7f, 11.5f), inLane(0, 3.6f, 0)},
                 {13, inLane(-1, 2, 8), inLane(0, 2.6f, 2)}});
    // She appears at 3.5 s, while the view follows the car away from her, and is already walking
    // when it has turned back to the wall at 7.2 s. Practice leaves her out.
    const Object morvid = addWalkingMorvid(view, inLane(0, 0, -4), inLane(0, 0, 3), 0.5f).switchOff();
    addAction(view, 3.5f, [morvid] { morvid.switchOn(); });

    stageEscape(house, house.flow.escapeViewInPractice, escapedInPracticeWords,
                {{13, inLane(-0.5f, 2.4f, 26), inLane(0, 1.8f, 70)}});
}

}  // namespace scenes
