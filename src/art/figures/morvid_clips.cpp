/*
 * Works out Morvid's poses and strings them into clips, which morvidClips hands over as one list.
 * Upright poses start from `standing` and pass through `gazing`; those of the blows come from
 * `woundUp` and `striking`, where a single number for the bend lets the same swing meet a victim
 * who stands or one who lies on the floor. The feet are given as places and not as angles, so the
 * hips can shift while the feet stay put. The walk alone is worked out from a phase.
 */
#include "art/figures/morvid_figure.h"

namespace art {
namespace {

/// How she stands: head on one side, the free hand a claw, the beater trailing.
const Posture standing{.shift = {0, -0.03f, 0},
                       .chest = {5, 0, 0},
                       .head = {2, 0, 9},
                       .armL = {-4, 0, -7},
                       .forearmL = {-22, 0, 0},
                       .armR = {0, 0, 9},
                       .forearmR = {-24, 0, 0},
                       .tool = {52, 0, 0},
                       .stepL = {-0.04f, 0, 0.12f},
                       .stepR = {0.04f, 0, -0.14f}};

// Replaces the chest, the head and the sideways shift of `standing`, and keeps its legs, elbows
// and beater.
Posture gazing(Vec3 chest, Vec3 head, float sway = 0) {
    Posture posture = standing;
    posture.shift.x = sway;
    posture.chest = chest;
    posture.head = head;
    // The arms hang from the chest and would swing back as it bends forward, so 0.8 of its pitch
    // is taken off again. With a pitch of 44 the right arm gets -35.2 and ends up only 8.8 behind
    // the vertical. Yaw and roll of the chest are not made up for.
    posture.armL.x -= chest.x * 0.8f;
    posture.armR.x -= chest.x * 0.8f;
    return posture;
}

// The snap is the step from 3 s to 3.14 s, in which the head's roll goes from 24 to -10 while the
// chest hardly moves. Spread those two keys and it becomes a slow nod.
Clip idle() {
    // The head creeps over and snaps back.
    return posedClip("idle", {{0, standing},
                              {1.5f, gazing({8, 2, 1}, {3, 4, 15}, 0.03f)},
                              {3.0f, gazing({4, 0, 2}, {6, 2, 24}, 0.04f)},
                              {3.14f, gazing({4, 0, 1}, {-3, -7, -10}, 0.04f)},
                              {4.5f, gazing({8, -3, -1}, {0, -5, -6}, -0.03f)},
                              {6, standing}})
        .loop();
}

Clip walk() {
    return walkClip(morvidBuild, [](float phase) {
        // Phase 0 is the left footfall, so `limp` counts only in the second half, while the right
        // foot carries her. Midway through that half the hips are at -0.07 + 0.04 - 0.05 = -0.08,
        // against -0.03 midway through the first. The head's pitch of -9 - 3 * limp cancels the
        // chest's, which keeps her face level as she dips.
        const float swing = std::cos(phase), side = std::sin(phase), limp = std::max(-side, 0.0f);
        return Posture{.shift = {-0.05f * side, -0.07f - 0.04f * std::cos(2 * phase) - 0.05f * limp, 0},
                       .hips = {3, 7 * swing, 2 * side},
                       .chest = {9 + 3 * limp, -12 * swing, -3 * side - 3 * limp},
                       .head = {-9 - 3 * limp, 5 * swing, 7 + 4 * side},
                       .armL = {-20 + 16 * swing, 0, -8},
                       .forearmL = {-34 + 10 * swing, 0, 0},
                       .armR = {-10 - 11 * swing, 0, 11},
                       .forearmR = {-30 - 6 * swing, 0, 0},
                       .tool = {48, 0, 0}};
    });
}

Clip look() {
    // Chest and head add up: 30 + 38 turns her face 68 degrees to the left, and the later key
    // takes it to 82. On the right it is 72, then 84.
    const Posture left = gazing({14, -30, 0}, {-8, -38, -14}, -0.08f), right = gazing({14, 32, 0}, {-8, 40, 20}, 0.08f);
    return posedClip("Look", {{0, standing},
                              {0.6f, left},
                              {1.5f, gazing({20, -36, 0}, {-10, -46, -26}, -0.1f)},
                              {2.1f, right},
                              {3.1f, gazing({22, 38, 0}, {-14, 46, 32}, 0.1f)},
                              {4, standing}})
        .loop();
}

/// The beater is up behind her shoulder; `bend` takes her down over her victim.
Posture woundUp(float bend) {
    // The yaws of hips, chest and head, 10 + 14 - 24, add up to 0, so she faces the victim though
    // her body is wound up. Hips and chest share `bend` as 0.4 and 0.6 of it, and the arms take
    // 0.6 off to stay raised: at 32 the chest is at 21.2 and the right arm at -157.2.
    return {.shift = {0, -0.1f - bend * 0.006f, 0.1f},
            .hips = {bend * 0.4f, 10, 0},
            .chest = {2 + bend * 0.6f, 14, -5},
            .head = {10 - bend * 0.25f, -24, -8},
            .armL = {-62 - bend * 0.6f, -12, -14},
            .forearmL = {-26, 0, 0},
            .armR = {-138 - bend * 0.6f, 0, 30},
            .forearmR = {-62, 0, 0},
            .tool = {35, 0, 0},
            .stepL = {-0.1f, 0, 0.5f},
            .stepR = {0.1f, 0, -0.35f}};
}

// At a `followThrough` of 0 the blow lands; towards 1 the arm swings on down, from -88 to -46 when
// `bend` is 0. The head turns back by as much as the chest turns on, so the yaws still add up to
// 0. The left ankle is 0.35 further ahead than in `woundUp`, which makes her lunge.
Posture striking(float bend, float followThrough) {
    return {.shift = {0, -0.22f - bend * 0.006f, 0.42f},
            .hips = {7 + bend * 0.4f, -6, 0},
            .chest = {9 + bend * 0.6f, -10 - 8 * followThrough, 3},
            .head = {-4 - bend * 0.3f, 16 + 8 * followThrough, 6 + 12 * followThrough},
            .armL = {10, 0, -24},
            .forearmL = {-55, 0, 0},
            .armR = {-88 - bend * 0.5f + 42 * followThrough, -4 - 12 * followThrough, 6},
            .forearmR = {-14, 0, 0},
            .tool = {72, 0, 0},
            .stepL = {-0.1f, 0, 0.85f},
            .stepR = {0.1f, 0, -0.35f}};
}

Clip hit() {
    // After the blow she leans in to look, and that is the last that the player sees.
    Posture gloating = striking(8, 1);
    // Only the hips move on, from 0.42 to 0.6. The steps stay as in `striking`, so she leans in
    // over planted feet. The pose is keyed at both 2 s and 5 s in order to be held.
    gloating.shift.z = 0.6f;
    gloating.head = {-8, 22, 30};
    return posedClip("Hit", {{0, standing},
                             {0.36f, woundUp(0)},
                             {0.46f, woundUp(-4)},
                             {0.6f, striking(0, 0)},
                             {0.78f, striking(2, 1)},
                             {2, gloating},
                             {5, gloating}});
}

Clip lookUnderBed() {
    // Hips and chest pitch by 58 + 30 = 88, which lays the spine level, and the head's -84 lifts
    // the face to look ahead again. The feet are pitched toes down, and their ankles raised by
    // 0.08 to make room for that.
    Posture down{.shift = {0, -0.98f, 0.75f},
                 .hips = {58, 0, 0},
                 .chest = {30, 0, 0},
                 .head = {-84, 0, 28},
                 .armL = {-100, 0, -72},
                 .forearmL = {-70, 0, 20},
                 .armR = {-100, 0, 72},
                 .forearmR = {-70, 0, -20},
                 .tool = {25, 0, 0},
                 .stepL = {-0.2f, 0.08f, -0.2f},
                 .stepR = {0.2f, 0.08f, -0.35f},
                 .footL = {40, 0, 0},
                 .footR = {40, 0, 0}};
    Posture closer = down;
    // She creeps 0.25 further and lays her head over from 28 to 62, then holds still until 8 s.
    // The clip doesn't return to `standing`.
    closer.shift.z = 1;
    closer.head.z = 62;
    return posedClip("lookBed", {{0, standing}, {0.55f, down}, {1.6f, closer}, {8, closer}});
}

Clip reel() {
    // At a `clutch` of 1 the arms are drawn up to the wound and the right foot is 0.54 back; at 0
    // they hang. The arms have to be set after `gazing`, which would otherwise leave its own
    // correction for the chest in them. `shift` is replaced whole, so the -0.03 of `standing` has
    // to be given again in the last key.
    const auto reeling = [](Vec3 shift, Vec3 chest, Vec3 head, float clutch) {
        Posture posture = gazing(chest, head);
        posture.shift = shift;
        posture.armL = glm::mix(Vec3(0, 0, -6), Vec3(-35, 40, -10), clutch);
        posture.forearmL.x = -8 - 100 * clutch;
        posture.armR = {-10 * clutch, 0, 8 + 35 * clutch};
        posture.stepR.z = -0.14f - 0.4f * clutch;
        return posture;
    };
    return posedClip("arrowHit", {{0, standing},
                                  {0.18f, reeling({0, -0.08f, -0.3f}, {-26, 8, 0}, {-32, 0, -10}, 1)},
                                  {0.8f, reeling({0.14f, -0.2f, -0.2f}, {22, -14, -9}, {24, 10, 18}, 1)},
                                  {1.4f, reeling({-0.16f, -0.14f, -0.12f}, {2, 14, 12}, {-22, -14, -26}, 0.7f)},
                                  {1.95f, reeling({0.08f, -0.1f, -0.1f}, {-9, -5, -7}, {-28, 6, 14}, 0.3f)},
                                  {2.4f, reeling({0, -0.03f, 0}, {0, 0, 0}, {0, 0, 0}, 0)}})
        .lasting(3);
}

Clip finalBlow() {
    return posedClip("MorvidEnd", {{0, gazing({44, 0, 0}, {4, 0, 10})},
                                   {1.1f, gazing({50, 0, 0}, {0, 0, 32})},
                                   {2.1f, woundUp(32)},
                                   {2.35f, woundUp(26)},
                                   {2.7f, striking(48, 0)},
                                   {3.2f, striking(52, 0.6f)}});
}

/// Peering down, with her left hand on a rope overhead, `pulled` of the way down.
Posture atTheRope(float pulled, float headRoll) {
    // As `pulled` goes from 0 to 1 the left arm comes down from -88 to -30, the hips sink by 0.2
    // and the chest bends from 12 to 28. The arm is set after `gazing` so that the bend doesn't
    // alter the reach.
    Posture posture = gazing({12 + 16 * pulled, 6, 0}, {26 - 8 * pulled, 0, headRoll});
    posture.shift.y -= 0.2f * pulled;
    posture.armL = {-88 + 58 * pulled, 0, -8};
    posture.forearmL = {-48 - 12 * pulled, 0, 0};
    return posture;
}

}  // namespace

std::vector<Clip> morvidClips() {
    // "MorvidLooking" ends and "MorvidPullGiljotin" begins with the hand at the same height; only
    // the head's roll differs, 18 against 14, so the second can follow the first. Its last key
    // lets the rope back to 0.9.
    return {idle(),
            walk(),
            look(),
            hit(),
            lookUnderBed(),
            reel(),
            finalBlow(),
            posedClip("MorvidLooking", {{0, standing},
                                        {0.7f, gazing({32, 0, 0}, {14, 0, 26})},
                                        {1.3f, gazing({34, 0, 0}, {14, 0, -16})},
                                        {2, atTheRope(0, 14)},
                                        {3, atTheRope(0, 18)}}),
            posedClip("MorvidPullGiljotin",
                      {{0, atTheRope(0, 14)}, {0.35f, atTheRope(1, 4)}, {1.5f, atTheRope(0.9f, 28)}})};
}

}  // namespace art
