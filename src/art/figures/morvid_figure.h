#pragma once

#include "art/figures/biped.h"

namespace art {

/// Morvid: 3.7 tall even with her stoop, in a mourning coat and a cracked porcelain mask, with a carpet beater.
struct MorvidFigure : Biped {
    Object eyes;  ///< Its Renderer's colour is the colour that they glow in.
    Object hair, teeth;
    Object skirtL, skirtR;
};

inline const Build morvidBuild{.hipHeight = 1.95f,
                               .hipWidth = 0.19f,
                               .thigh = 0.95f,
                               .shin = 0.92f,
                               .ankleHeight = 0.15f,
                               .waist = {0, 0.18f, 0},
                               .neck = {0, 1.13f, 0.56f},
                               .shoulder = {0.43f, 0.93f, 0.27f},
                               .upperArm = 0.82f,
                               .grip = {0, -0.98f, 0.03f},
                               .walkSeconds = 1.6f,
                               .walkPace = 1.2f / 0.9f};
/// The point between her eyes, within her head and within the whole figure at rest.
inline const Vec3 morvidFaceInHead{0, 0.12f, 0.3f};
inline const Vec3 morvidFace{0, 3.38f, 0.86f};

/// Her shape alone, for a ragdoll. `eyes` may name the object that is to become her eyes.
MorvidFigure addMorvidShape(Object root, Object eyes = {});

/// Her shape, her legs' rig and an Animator on `root` with all her clips; "idle" plays by itself.
///
/// - Loops: "idle"; "Walk" (at speed 0.9 it suits 1.2 units a second); "Look".
/// - "Hit": the beater lands at 0.6 s. "lookBed": she drops on all fours, her face 2.2 ahead and 0.5 up.
///   "arrowHit": she reels for 2.4 s.
/// - For cut-scenes. "MorvidEnd": she bends over someone on the floor 1.8 ahead and strikes at 2.7 s (0.9 s at speed
///   3). "MorvidLooking": she peers down, and reaches up with her left hand to a point 3.2 high, 1.3 ahead.
///   "MorvidPullGiljotin": she hauls that hand down. More can be made with `posedClip`.
MorvidFigure addMorvid(Object root, Object eyes = {});

// The parts of the above.
Mesh morvidHead();
Mesh morvidHair();
/// The long hair on one side, which hangs from the temple.
Mesh morvidTresses(float sign);
inline const Vec3 morvidTemple{0.215f, 0.2f, 0.1f};
Mesh morvidEyes();
Mesh morvidTeeth();
std::vector<Clip> morvidClips();

}  // namespace art
