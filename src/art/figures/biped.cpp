/*
 * Builds the joints of a two-legged figure and the clips that move them. First addJoints makes the
 * tree of named objects, then addLegs adds a step target for each foot and hands these to Legs
 * with the leg joints. Clips turn the upper body directly, but for the legs they move only StepL
 * and StepR. The names in clipOf must therefore match those given to the joints and targets.
 */
#include "art/figures/biped.h"

#include "engine/animation/legs.h"

namespace art {
namespace {

// Needs the trunk's chest and hips to exist already. The sign mirrors x: -1 is the left side, 1
// the right.
Biped::Side addSide(const Biped& trunk, const Build& build, float sign) {
    const std::string side = sign < 0 ? "L" : "R";
    Biped::Side limbs;
    limbs.arm = trunk.chest.addChild("Arm" + side, {build.shoulder * Vec3(sign, 1, 1)});
    limbs.forearm = limbs.arm.addChild("Forearm" + side, {{0, -build.upperArm, 0}});
    limbs.thigh = trunk.hips.addChild("Thigh" + side, {{sign * build.hipWidth, 0, 0}});
    limbs.shin = limbs.thigh.addChild("Shin" + side, {{0, -build.thigh, 0}});
    limbs.foot = limbs.shin.addChild("Foot" + side, {{0, -build.shin, 0}});
    return limbs;
}

/// Each foot is on the ground for this share of the cycle.
constexpr float planted = 0.55f;

/// Where a foot is and how it is turned, `share` of a cycle after it has landed.
std::pair<Vec3, Vec3> footAt(const Build& build, float share) {
    // The ground covered while a foot is planted. The foot slides back by just this much in that
    // time, so at walkPace it stays put on the ground. With pace 1 and a cycle of 1 second it goes
    // from 0.275 to -0.275.
    const float sweep = build.walkPace * build.walkSeconds * planted;
    if (share <= planted) return {{0, 0, sweep * (0.5f - share / planted)}, Vec3(0)};
    const float swing = (share - planted) / (1 - planted), lift = std::sin(swing * pi);
    // The swing starts and ends where the planted phase ends and starts, so there is no jump. Lift
    // is 0 at both ends, which also lays the foot flat; the turn changes sign at three quarters,
    // before landing.
    return {{0, 0.2f * lift, -sweep * 0.5f * std::cos(swing * pi)}, {45 * lift * (0.75f - swing), 0, 0}};
}

Clip clipOf(std::string name, const std::vector<PostureKey>& keys, Easing stepEasing) {
    // Picks one joint's values out of all the postures, so that each joint gets a track of its
    // own.
    const auto track = [&](Vec3 Posture::*joint) {
        std::vector<Key> values;
        for (const PostureKey& key : keys) values.push_back({key.time, key.posture.*joint});
        return values;
    };
    const std::pair<const char*, Vec3 Posture::*> turns[] = {
        {"Hips", &Posture::hips},         {"Chest", &Posture::chest},       {"Head", &Posture::head},
        {"ArmL", &Posture::armL},         {"ForearmL", &Posture::forearmL}, {"ArmR", &Posture::armR},
        {"ForearmR", &Posture::forearmR}, {"Tool", &Posture::tool},         {"StepL", &Posture::footL},
        {"StepR", &Posture::footR}};

    Clip clip(std::move(name));
    clip.move("Hips", track(&Posture::shift));
    clip.move("StepL", track(&Posture::stepL), stepEasing).move("StepR", track(&Posture::stepR), stepEasing);
    for (const auto& turn : turns) clip.turn(turn.first, track(turn.second));
    return clip;
}

}  // namespace

Biped addJoints(Object root, const Build& build) {
    Biped figure;
    figure.hips = root.addChild("Carriage").addChild("Hips", {{0, build.hipHeight, 0}});
    figure.chest = figure.hips.addChild("Chest", {build.waist});
    figure.head = figure.chest.addChild("Head", {build.neck});
    figure.left = addSide(figure, build, -1);
    figure.right = addSide(figure, build, 1);
    // The tool hangs from the right forearm, so this has to follow addSide.
    figure.tool = figure.right.forearm.addChild("Tool", {build.grip});
    return figure;
}

void addLegs(Object root, const Biped& figure, const Build& build, std::array<Object, 2> skirts) {
    auto& rig = root.add<Legs>();
    rig.stance = root.addChild("Stance");
    // Relies on addJoints having put the hips directly under the carriage.
    rig.carriage = figure.hips.parent();
    rig.walkPace = build.walkPace;
    const auto leg = [&](const Biped::Side& side, std::string_view name, float sign, Object skirt) {
        const Object step = rig.stance.addChild(name, {{sign * build.hipWidth, build.ankleHeight, 0}});
        return Legs::Leg{side.thigh, side.shin, side.foot, step, skirt};
    };
    rig.legs = {leg(figure.left, "StepL", -1, skirts[0]), leg(figure.right, "StepR", 1, skirts[1])};
}

Clip posedClip(std::string name, const std::vector<PostureKey>& keys) {
    return clipOf(std::move(name), keys, Easing::smooth);
}

Clip walkClip(const Build& build, const std::function<Posture(float)>& body) {
    constexpr int samples = 20;
    std::vector<PostureKey> keys;
    for (int i = 0; i <= samples; ++i) {
        // The remainder makes the last key repeat the first, so the loop closes without a jump,
        // while its time is still the full walkSeconds.
        const float share = float(i % samples) / samples;
        Posture posture = body(share * 2 * pi);
        // The feet overwrite whatever body has set for them. The right one is half a cycle behind,
        // and as each is planted for 0.55 of the cycle, at least one is on the ground.
        std::tie(posture.stepL, posture.footL) = footAt(build, share);
        std::tie(posture.stepR, posture.footR) = footAt(build, std::fmod(share + 0.5f, 1.0f));
        keys.push_back({build.walkSeconds * float(i) / samples, posture});
    }
    // Linear steps keep a planted foot's speed even; easing at each of the keys would make it
    // slip.
    Clip clip = clipOf("Walk", keys, Easing::linear);
    // The left foot lands at 0 and the right at half the cycle, and each sound comes 0.02 later.
    clip.event(0.02f, "step").event(build.walkSeconds / 2 + 0.02f, "step").loop();
    return clip;
}

}  // namespace art
