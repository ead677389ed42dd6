#pragma once

#include "art/kit/canvas.h"
#include "art/paints.h"

/// What the fixed furniture has in common. Every piece stands on its origin and faces +z.
namespace art::fixtures {

inline constexpr float bothSides[]{-1, 1};

/// A number from `low` to `high` that is always the same for one index and seed.
inline float vary(int index, int seed, float low, float high) { return blend(low, high, hashNoise(index, seed, 77)); }

/// Calls `build` with each corner of a level rectangle about the origin.
template <class Build>
void atCorners(float halfX, float halfZ, Build&& build) {
    for (float x : bothSides)
        for (float z : bothSides) build(Vec3(x * halfX, 0, z * halfZ));
}

inline void turnedLeg(MeshBuilder& m, Vec3 foot, float height, float radius) {
    m.lathe(foot,
            {{radius * 0.5f, 0},
             {radius * 0.75f, height * 0.45f},
             {radius * 1.3f, height * 0.68f},
             {radius * 0.7f, height * 0.76f},
             {radius, height}},
            6);
}

/// The outline of a round-headed opening that stands on y = 0.
inline MeshBuilder::Points2 arch(float width, float height) {
    MeshBuilder::Points2 outline{{width / 2, 0}};
    for (int i = 0; i <= 6; ++i) {
        const float angle = pi * float(i) / 6;
        outline.push_back({std::cos(angle) * width / 2, height + (std::sin(angle) - 1) * width / 2});
    }
    outline.push_back({-width / 2, 0});
    return outline;
}

/// A whole picture, seen from +z.
inline void showPicture(MeshBuilder& m, Texture picture, Vec3 center, Vec2 size, float glow = 0) {
    m.paint({picture, {}, 1, glow}).group(at(center, 180), [&] { m.panel(Vec3(0), size); });
}

// Small things that stand both by themselves and on shelves.
void addBottle(MeshBuilder& m, Vec3 foot, int variant);
void addJar(MeshBuilder& m, Vec3 foot, int variant);
void addSkull(MeshBuilder& m, const Pose& pose);
void addWheel(MeshBuilder& m, const Pose& hub, float radius, int spokes);

}  // namespace art::fixtures
