#include "art/player/view_clips.h"

#include "art/kit/shot.h"

namespace art {
namespace {

/// Two steps. With a limp the second one comes late, sinks deeper and leans over.
Clip headBob(std::string name, float limp) {
    const float cycle = 0.74f + 0.08f * limp, second = cycle * (0.72f + 0.05f * limp);
    const float dip = 0.035f, sway = 0.018f, lean = 0.25f;
    return shot(std::move(name), "",
                {{0, {0, 0, 0}, {0, 0, 0}},
                 {cycle * 0.22f, {-sway, -dip, 0}, {0.2f, 0, lean}},
                 {cycle * 0.47f, {0, 0.005f, 0}, {0, 0, 0}},
                 {second, {sway * (1 + limp), -dip * (1 + limp), 0}, {0.2f + 0.4f * limp, 0, -lean - 0.7f * limp}},
                 {cycle, {0, 0, 0}, {0, 0, 0}}})
        .event(cycle * 0.2f, footfall)
        .event(second - 0.02f, footfall)
        .loop();
}

// Where the eye is, seen from where it will stand.
const Vec3 onThePillow{-1.65f, -0.36f, -2.95f}, sittingUp{-0.75f, 0.3f, -2.85f}, onTheEdge{-0.15f, 0.26f, -1.6f};
const Vec3 atTheCeiling{-62, 90, 0};

/// All three start on the pillow and end by getting up from the edge of the bed.
Clip wakeUp(std::string name, std::vector<Stop> stirring) {
    stirring.insert(stirring.begin(), {0, onThePillow, atTheCeiling});
    stirring.insert(stirring.end(), {{5.5f, onTheEdge, {14, 8, -2}},
                                     {6.2f, {-0.05f, -0.12f, -0.85f}, {20, 2, 2}},
                                     {6.9f, {0, 0.03f, -0.1f}, {3, 0, 0}},
                                     {7.3f, {0, 0, 0}, {0, 0, 0}}});
    return shot(std::move(name), "WakingEye", stirring).show("Sleeper", {{0, true}, {5.4f, false}});
}

}  // namespace

std::vector<Clip> headBobClips() {
    return {headBob("HeadBobAnimation", 0), headBob("HeadBobAnimation2", 0.7f), headBob("HeadBobAnimation3", 1.4f)};
}

Clip flinchClip() {
    return shot("playerHurt", "",
                {{0, {}, {}},
                 {0.08f, {0, 0.03f, -0.16f}, {-7, 4, 5}},
                 {0.35f, {0, -0.06f, -0.08f}, {6, -2, -3}},
                 {0.8f, {}, {}}});
}

Clip collapseClip() {
    // It outlasts the capture's sequences, each of which would start it again if it had ended.
    return shot("PlayerDie", "",
                {{0, {}, {}},
                 {0.14f, {-0.15f, -0.05f, -0.15f}, {-4, -16, 16}},
                 {0.62f, {-0.3f, -1.6f, -0.1f}, {-8, -8, 72}},
                 {0.78f, {-0.3f, -1.5f, -0.1f}, {-10, -6, 64}},
                 {1.1f, {-0.3f, -1.62f, -0.1f}, {-10, -6, 70}}})
        .lasting(2.5f);
}

Clip recoilClip() {
    return shot("shootGun", "", {{0, {}, {}}, {0.06f, {0, 0.02f, -0.14f}, {-6, 1, 1}}, {0.5f, {}, {}}});
}

std::vector<Clip> wakeUpClips() {
    return {
        // Slowly, looking round the strange room.
        wakeUp("PlayerInBed", {{1.3f, onThePillow, {-52, 74, 6}},
                               {2.9f, sittingUp, {16, 86, 0}},
                               {3.9f, sittingUp, {3, 42, -2}},
                               {4.6f, sittingUp, {2, -14, -3}}}),
        // With a start, and a look at the covers.
        wakeUp("PlayerInBed2", {{1.1f, onThePillow, atTheCeiling},
                                {1.7f, sittingUp, {8, 90, 0}},
                                {2.7f, sittingUp + Vec3(0.1f, -0.1f, 0), {38, 84, 3}},
                                {3.6f, sittingUp, {30, 72, -3}},
                                {4.6f, sittingUp, {2, -10, 0}}}),
        // Groggily: the first try fails.
        wakeUp("PlayerInBed3", {{1.2f, onThePillow + Vec3(0.2f, 0.25f, 0), {-25, 80, 10}},
                                {2.1f, onThePillow, {-48, 62, 24}},
                                {3.6f, sittingUp + Vec3(0, -0.15f, 0.3f), {22, 55, -12}},
                                {4.5f, sittingUp + Vec3(0.2f, -0.05f, 0.5f), {8, 20, 9}}}),
    };
}

Clip climbClip(std::string name, float seconds, float distance) {
    return shot(std::move(name), "",
                {{0, {}, {}},
                 {seconds * 0.22f, {0, -0.1f, distance * 0.15f}, {12, 0, 0}},
                 {seconds * 0.5f, {0.1f, -0.02f, distance * 0.48f}, {24, 6, -9}},
                 {seconds * 0.76f, {0.03f, -0.5f, distance * 0.9f}, {16, -3, 4}},
                 {seconds * 0.97f, {0, 0, distance}, {}}});
}

}  // namespace art
