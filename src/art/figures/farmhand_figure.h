#pragma once

#include "art/figures/biped.h"

namespace art {

/// The farmhand: a heavy, lurching man with a sack tied over his head and a sickle in his fist.
struct FarmhandFigure : Biped {
    Object sack;  ///< Has an Animator of its own, with the loop "ManiacHeadAnim".
};

/// Adds him below `root`, and an Animator on `root` with "idle", "Walk", "attack" and "hurt".
FarmhandFigure addFarmhand(Object root);

}  // namespace art
