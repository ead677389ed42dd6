#include "art/figures/tailoring.h"
#include "art/figures/vermin.h"
#include "art/kit/canvas.h"
#include "art/paints.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace art {
namespace {

constexpr int legCount = 8;
const Vec3 knee{0, 0.5f, 0.52f};  ///< Within the hip, whose z axis points along the leg.
const Color chitin = rgb(0x382a2a), banding = rgb(0xdcc490);

Mesh body() {
    return makeMesh("spider body", [](MeshBuilder& mesh) {
        mesh.paint(paints::velvet(chitin)).ellipsoid({0, 0, 0.08f}, {0.27f, 0.19f, 0.36f}, 10);
        mesh.ellipsoid({0, 0.07f, 0.34f}, {0.19f, 0.16f, 0.17f}, 8);
        for (const float sign : {-1.0f, 1.0f}) {
            mesh.paint(glowing(rgb(0xe0341c))).sphere({sign * 0.052f, 0.12f, 0.48f}, 0.04f, 6);
            mesh.sphere({sign * 0.125f, 0.14f, 0.43f}, 0.026f, 5).sphere({sign * 0.04f, 0.19f, 0.43f}, 0.02f, 5);
            mesh.sphere({sign * 0.11f, 0.2f, 0.38f}, 0.018f, 5);
            mesh.paint(paints::velvet(chitin)).ellipsoid({sign * 0.075f, -0.03f, 0.5f}, {0.065f, 0.11f, 0.08f}, 6);
            mesh.tube({{sign * 0.15f, 0, 0.4f}, {sign * 0.26f, 0.1f, 0.6f}, {sign * 0.22f, -0.16f, 0.76f}}, 0.035f, 4,
                      0.02f);
            mesh.paint(paints::bone());
            mesh.tube({{sign * 0.08f, -0.1f, 0.53f}, {sign * 0.075f, -0.2f, 0.56f}, {sign * 0.03f, -0.3f, 0.5f}}, 0.03f,
                      4, 0.003f);
        }
    });
}

Mesh abdomen() {
    return makeMesh("spider abdomen", [](MeshBuilder& mesh) {
        const Vec3 middle{0, 0.2f, -0.48f}, radii{0.43f, 0.39f, 0.56f};
        mesh.paint(paints::velvet(chitin)).ellipsoid(middle, radii, 12);
        const auto onBack = [&](float across, float along) {
            return middle + radii * glm::normalize(Vec3(across, std::cos(along), std::sin(along)));
        };
        mesh.paint(plain(banding));
        for (const float along : {0.75f, 0.35f, -0.05f, -0.45f, -0.85f})
            mesh.tube({onBack(-0.5f, along - 0.25f), onBack(-0.25f, along - 0.15f), onBack(0, along),
                       onBack(0.25f, along - 0.15f), onBack(0.5f, along - 0.25f)},
                      0.024f, 4);
        mesh.paint(plain(shade(chitin, 0.6f)));
        for (int i = 0; i < 46; ++i) {
            const Vec3 root = onBack(3.4f * (hashNoise(i, 1) - 0.5f), 3.2f * (hashNoise(i, 2) - 0.6f));
            mesh.cone(root, root + (root - middle) * 0.22f - Vec3(0, 0, 0.05f), 0.012f, 0, 3);
        }
    });
}

/// A bristly bone from the origin, with a pale band at its end.
Mesh bone(std::string_view name, const MeshBuilder::Points3& path, float radius, float endRadius) {
    return makeMesh(name, [&](MeshBuilder& mesh) {
        mesh.paint(paints::velvet(chitin)).tube(path, radius, 5, endRadius);
        for (int i = 1; i < 6; ++i) {
            const Vec3 root = path[1] * (float(i) / 6);
            mesh.cone(root, root + Vec3(0.2f * (hashNoise(i, 4) - 0.5f), 0.12f, 0.06f), 0.012f, 0, 3);
        }
        mesh.paint(plain(banding)).sphere(path[1], radius * 0.85f, 5);
    });
}

float signOf(int leg) { return leg % 2 ? 1.0f : -1.0f; }
int pairOf(int leg) { return leg / 2; }
std::string hipName(int leg) { return fmt::format("Hip{}", leg); }
std::string kneeName(int leg) { return fmt::format("Knee{}", leg); }

struct LegPose {
    float sweep = 0, lift = 0, stretch = 0;  ///< Degrees forward, up, and straightened at the knee.
};

/// Gives every leg a key at each of `times`.
Clip withLegs(Clip clip, const std::vector<float>& times, const std::function<LegPose(int leg, float time)>& poseOf) {
    clip.show("Patter", {{0, clip.name == "Walk"}});
    for (int leg = 0; leg < legCount; ++leg) {
        std::vector<Key> hip, kneeKeys;
        for (const float time : times) {
            const LegPose pose = poseOf(leg, time);
            hip.push_back({time, {-pose.lift, -signOf(leg) * pose.sweep, 0}});
            kneeKeys.push_back({time, {-pose.stretch, 0, 0}});
        }
        clip.turn(hipName(leg), hip).turn(kneeName(leg), kneeKeys);
    }
    return clip;
}

Clip scuttle() {
    Clip clip("Walk");
    clip.move("Body",
              {{0, {0, 0, 0}}, {0.15f, {0, 0.03f, 0}}, {0.3f, {0, 0, 0}}, {0.45f, {0, 0.03f, 0}}, {0.6f, {0, 0, 0}}});
    // Two sets of four legs take turns.
    return withLegs(clip.loop(), {0, 0.15f, 0.3f, 0.45f, 0.6f}, [](int leg, float time) {
        const float phase = 2 * pi * time / 0.6f + pi * float((leg + pairOf(leg)) % 2);
        return LegPose{19 * std::cos(phase), 20 * std::max(-std::sin(phase), 0.0f),
                       9 * std::cos(phase) * (1.5f - float(pairOf(leg)))};
    });
}

Clip lurk() {
    Clip clip("idle");
    clip.turn("Abdomen", {{0, {0, 0, 0}}, {1.2f, {7, 0, 0}}, {2.4f, {0, 0, 0}}});
    return withLegs(clip.loop(), {0, 0.6f, 1.2f, 1.8f, 2.4f}, [](int leg, float time) {
        const bool feels = (leg == 0 && time == 0.6f) || (leg == 1 && time == 1.8f);
        return feels ? LegPose{8, 24, 26} : LegPose{};
    });
}

Clip bite() {
    Clip clip("attack");
    clip.move("Body", {{0, {0, 0.3f, -0.1f}}, {0.2f, {0, 0.2f, 0.25f}}, {0.5f, {0, 0.3f, -0.1f}}});
    clip.turn("Body", {{0, {-38, 0, 0}}, {0.2f, {-12, 0, 0}}, {0.5f, {-38, 0, 0}}});
    return withLegs(clip.loop(), {0, 0.2f, 0.5f}, [](int leg, float time) {
        if (pairOf(leg) >= 2) return LegPose{0, time == 0.2f ? -8.0f : 0.0f, 0};
        return time == 0.2f ? LegPose{22, -8, 12} : LegPose{4, 22, 48};
    });
}

Clip die() {
    Clip clip("dead");
    clip.move("Body", {{0, {0, 0, 0}}, {0.25f, {0, 0.7f, -0.3f}}, {0.5f, {0, 0, -0.5f}}});
    clip.turn("Body", {{0, {0, 0, 0}}, {0.5f, {-8, 20, 172}}});
    return withLegs(clip, {0, 0.5f, 0.8f, 1.1f, 1.5f, 2.4f}, [](int leg, float time) {
        const float curl = std::min(time / 1.5f, 1.0f), twitch = 26 * (hashNoise(leg, int(time * 10)) - 0.5f);
        return LegPose{twitch * 0.4f, -72 * curl + twitch, -48 * curl};
    });
}

/// Spokes from the origin to each of `ends`, and sagging threads between them.
void spinWeb(MeshBuilder& mesh, const MeshBuilder::Points3& ends, int rounds) {
    constexpr float thread = 0.009f;
    mesh.paint(glowing(rgb(0xaaa89c), 0.12f));
    for (std::size_t i = 0; i < ends.size(); ++i) {
        mesh.tube({Vec3(0), ends[i]}, thread, 3);
        for (int round = 1; i > 0 && round <= rounds; ++round) {
            const float out = float(round) / (float(rounds) + 0.4f);
            mesh.tube({ends[i - 1] * out, (ends[i - 1] + ends[i]) * out * 0.45f, ends[i] * out}, thread, 3);
        }
    }
}

}  // namespace

Object addSpider(Object root) {
    const Object trunk = root.addChild("Body", {{0, 0.46f, 0}});
    trunk.add<Renderer>(body());
    trunk.addChild("Abdomen", {{0, 0, -0.18f}}).add<Renderer>(abdomen());

    const Mesh femur = bone("spider femur", {Vec3(0), knee}, 0.06f, 0.045f);
    const Mesh tibia = bone("spider tibia", {Vec3(0), {0, -0.34f, 0.42f}, {0, -0.96f, 0.62f}}, 0.048f, 0.012f);
    for (int leg = 0; leg < legCount; ++leg) {
        const float sign = signOf(leg), pair = float(pairOf(leg));
        const Object hip =
            trunk.addChild(hipName(leg), at({sign * 0.18f, 0, 0.26f - 0.13f * pair}, sign * (32 + 37 * pair)));
        hip.add<Renderer>(femur);
        hip.addChild(kneeName(leg), {knee}).add<Renderer>(tibia);
    }
    const Object patter = root.addChild("Patter").switchOff();
    root.add<ContactShadow>(1.1f);
    root.add<Animator>().addAutoClip(lurk()).addClip(scuttle()).addClip(bite()).addClip(die());
    return patter;
}

Mesh cobweb(float size) {
    return makeMesh(named("spider's corner web", size), [&](MeshBuilder& mesh) {
        MeshBuilder::Points3 ends;
        for (int i = 0; i <= 4; ++i)
            ends.push_back(Vec3(std::cos(pi / 8 * float(i)), -std::sin(pi / 8 * float(i)), 0) * size);
        spinWeb(mesh, ends, 4);
    });
}

Mesh feedingDish() {
    return makeMesh("feeding dish", [](MeshBuilder& mesh) {
        mesh.paint(paints::enamel());
        mesh.lathe(Vec3(0), {{0.4f, 0}, {0.6f, 0.15f}, {0.54f, 0.15f}, {0.38f, 0.04f}, {0, 0.04f}}, 14);
        mesh.paint(plain(rgb(0x4a1612))).cylinder({0.05f, 0.04f, 0}, {0.05f, 0.05f, 0}, 0.25f, 7);
        mesh.paint(paints::bone());
        for (const Pose& place :
             {at({0.85f, 0.05f, 0.3f}, 20), at({-0.4f, 0.05f, -0.85f}, 105), at({-0.9f, 0.05f, 0.5f}, 160)})
            mesh.group(place, [&] {
                mesh.cylinder({0, 0, -0.22f}, {0, 0, 0.22f}, 0.03f, 5);
                for (const float end : {-0.24f, 0.24f}) mesh.ellipsoid({0, 0, end}, {0.07f, 0.05f, 0.05f}, 5);
            });
    });
}

Mesh spiderNest() {
    return makeMesh("spider nest", [](MeshBuilder& mesh) {
        mesh.group(at({0, 1.1f, 0.1f}), [&] {
            spinWeb(mesh,
                    {{2.2f, -1.1f, 1.2f},
                     {2.2f, 0.3f, 1.4f},
                     {1.6f, 1.5f, 1.2f},
                     {0, 1.5f, 1.4f},
                     {-1.6f, 1.5f, 1.2f},
                     {-2.2f, 0.3f, 1.4f},
                     {-2.2f, -1.1f, 1.2f},
                     {-0.7f, -1.1f, 0.7f},
                     {0.8f, -1.1f, 0.7f},
                     {2.2f, -1.1f, 1.2f}},
                    5);
        });
        mesh.paint(paints::linen());
        for (int i = 0; i < 9; ++i) {
            const float radius = 0.2f + 0.16f * hashNoise(i, 1);
            mesh.ellipsoid({0.45f * float(i - 4), radius, 0.3f + 0.5f * hashNoise(i, 2)}, Vec3(1, 1.2f, 1) * radius, 7);
        }
    });
}

}  // namespace art
