#pragma once

#include "engine/scene/template.h"

namespace game {
class PlayerFreezer;
}

namespace scenes {

using namespace engine;

struct House;

/// The day cycle and its cut-scenes.
struct Flow {
    /// The wake-up: a camera on the pillow, and the Animator that gets it out of bed.
    Object playerInBed = Object::create("PlayerInBed");
    Object morvidStart = Object::create("MorvidStartPos");  ///< A point: where she is sent back to.
    /// The two views of the escape by car. Switching one on plays the ending.
    Object escapeView = Object::create("EscapeCam");
    Object escapeViewInPractice = Object::create("EscapeCamNoMorvid");
};

/// Wires what a capture and the exit door have in common.
void wireFreezer(const House& house, game::PlayerFreezer& freezer);

/// Gives "GameController" the day cycle, both ends of day, the respawn and the game overs.
void buildFlow(House& house);

}  // namespace scenes
