#pragma once

#include "engine/animation/clip.h"
#include "engine/assets/asset.h"
#include "engine/scene/object.h"

/// The skeleton that Morvid and the farmhand share, and the means to pose it. A figure stands on its root and faces
/// along z. Every joint is unturned at rest, with its limb hanging straight down.
namespace art {

using namespace engine;

/// Where the joints are, each within its parent. Those in pairs are given for the right side.
struct Build {
    float hipHeight;
    float hipWidth;  ///< From the middle to a leg.
    float thigh, shin, ankleHeight;
    Vec3 waist, neck, shoulder;
    float upperArm;
    Vec3 grip;  ///< Within the forearm.
    /// The "Walk" clip: its length, and the ground that it covers in one of its seconds.
    float walkSeconds, walkPace;
};

struct Biped {
    struct Side {
        Object arm, forearm, thigh, shin, foot;
    };
    Object hips, chest, head;
    Object tool;  ///< In the right hand.
    Side left, right;
};

/// Adds the bare joints below `root`.
Biped addJoints(Object root, const Build& build);
/// Makes the legs follow the steps of a Posture. `skirts`, if given, swing with them.
void addLegs(Object root, const Biped& figure, const Build& build, std::array<Object, 2> skirts = {});

/// One pose, as offsets from rest; angles are pitch, yaw and roll. Positive pitch bends the spine forward and swings a
/// limb back. Positive roll swings a limb to the figure's right.
struct Posture {
    Vec3 shift{0};  ///< Of the hips.
    Vec3 hips{0}, chest{0}, head{0};
    Vec3 armL{0}, forearmL{0}, armR{0}, forearmR{0}, tool{0};
    Vec3 stepL{0}, stepR{0};  ///< Where the ankles go; the legs bend to suit.
    Vec3 footL{0}, footR{0};
};

struct PostureKey {
    float time;
    Posture posture;
};

Clip posedClip(std::string name, const std::vector<PostureKey>& keys);

/// The looping "Walk" clip, with a "step" event at each footfall. The feet are planted here; `body` poses the rest for
/// a phase from 0 to 2 pi, which is 0 as the left foot lands.
Clip walkClip(const Build& build, const std::function<Posture(float phase)>& body);

}  // namespace art
