/*
 * Builds the outdoor scenery: a house front, ground, a gate, graves, trees and a lantern. The
 * house is one mesh put together from walls, roof and porch, which share the door and eaves
 * measures, so a change to one of these has to suit all three. Railings, roundedStone and branch
 * are drawn from their arguments and serve the smaller pieces. Surfaces that would lie in one
 * plane are set slightly apart in height or depth.
 */
#include "art/ending/churchyard.h"

#include "art/paints.h"
#include "engine/core/random.h"

namespace art {
namespace {

constexpr float halfWidth = 13, eavesHeight = 11.5f, doorHalf = 1.4f, doorTop = 5;

/// Stone below and red boards above, like the side that faces the yard.
void walls(MeshBuilder& m) {
    constexpr float stoneTop = 6.3f;
    m.paint(paints::planks(rgb(0x9a5a48))).boxBetween({-halfWidth, stoneTop, -10}, {halfWidth, eavesHeight, 0});
    // The gable is a triangle 8.4 wide and 4.6 high, resting on the eaves. Its front is flush with
    // the boards at z = 0.
    m.extrude({0, eavesHeight, -0.5f}, {{-4.2f, 0}, {4.2f, 0}, {0, 4.6f}}, 1);
    m.paint(paints::rubble(rgb(0x9a988c))).boxBetween({-doorHalf, doorTop, -1}, {doorHalf, stoneTop, 0});
    // For the left side the corners run from right to left, so boxBetween gets them in either
    // order. The space between the two blocks is the doorway, closed above by the stone over
    // doorTop.
    for (float side : {-1.0f, 1.0f}) m.boxBetween({side * doorHalf, 0, -10}, {side * halfWidth, stoneTop, 0});
    m.paint(paints::paintedWood()).box({0, stoneTop, 0.05f}, {2 * halfWidth + 0.3f, 0.3f, 0.3f});
    for (float x : {-12.85f, -2.45f, 2.45f, 12.85f})
        m.boxBetween({x - 0.2f, stoneTop, -0.3f}, {x + 0.2f, eavesHeight, 0.08f});
}

void roof(MeshBuilder& m) {
    // The profile is drawn across the house and extruded along z, so it is turned by 90 degrees to
    // lay the ridge along x. The extra 1 lets the slates overhang by 0.5 at each end.
    m.paint(paints::slates()).group(at({0, eavesHeight, -5.4f}, 90), [&] {
        m.extrude({0, 0, 0}, {{-5, 0}, {5, 0}, {0, 5.6f}}, 2 * halfWidth + 1);
    });
    for (float side : {-1.0f, 1.0f}) {
        m.paint(paints::oldWood())
            .boxBetween({side * 4.3f, eavesHeight - 0.3f, -0.6f},
                        {side * (halfWidth + 0.6f), eavesHeight + 0.1f, 0.6f});
        // Follows the edge of the gable: 5.15 / 4.7 and 4.6 / 4.2 are both a slope of about 1.1,
        // so change them together.
        m.beam({side * 4.7f, eavesHeight - 0.3f, 0.1f}, {0, eavesHeight + 4.85f, 0.1f}, {0.45f, 0.45f});
        // The stack starts at 14.7. At its front face, z = -3.3, the slates are at about 14.75, so
        // its foot stays hidden in the roof.
        m.paint(paints::brick())
            .box({side * 9, 17, -4}, {1.9f, 4.6f, 1.4f})
            .box({side * 9, 19.2f, -4}, {2.2f, 0.35f, 1.7f});
        for (float pot : {-0.45f, 0.45f})
            m.cone({side * 9 + pot, 19.3f, -4}, {side * 9 + pot, 20.2f, -4}, 0.27f, 0.2f, 6);
    }
    m.paint(paints::stone()).ring({0, 13, 0.05f}, axis::forward, 0.8f, 0.12f);
    m.paint(glowing(rgb(0x8a6a3a))).cylinder({0, 13, -0.1f}, {0, 13, 0.03f}, 0.75f, 14);
}

void porch(MeshBuilder& m) {
    m.paint(paints::stone());
    // The floor runs back to z = -3 and so serves the hall behind the door as well.
    m.boxBetween({-2.6f, 0, -3}, {2.6f, doorstepHeight, 2}, 0.04f)
        .boxBetween({-2.9f, 0, 0.2f}, {2.9f, 0.3f, 2.7f}, 0.04f);
    // The pillar's profile ends 4.6 above the doorstep, at 5.2, where the slab begins. Another
    // doorstepHeight would need another profile or slab.
    for (float side : {-1.0f, 1.0f})
        m.lathe({side * 2.1f, doorstepHeight, 1.5f},
                {{0.32f, 0}, {0.32f, 0.25f}, {0.22f, 0.35f}, {0.18f, 4.2f}, {0.3f, 4.4f}, {0.3f, 4.6f}}, 8);
    m.boxBetween({-2.6f, 5.2f, 0}, {2.6f, 5.6f, 1.95f}, 0.04f)
        .extrude({0, 5.6f, 1}, {{-2.8f, 0}, {2.8f, 0}, {0, 1.3f}}, 2.1f);

    // The lit hall behind the door.
    m.paint(paints::wallpaper(paints::Pattern::damask, rgb(0x8a4a36), rgb(0x6a3226))).box({0, 3, -3}, {3, 6, 0.2f});
    // The door's box begins at x = 0 of its group, so the turn of 72 degrees is about the hinge
    // and not the middle.
    m.paint(paints::walnut()).group(at({-doorHalf + 0.08f, doorstepHeight, -0.2f}, 72), [&] {
        m.boxBetween({0, 0, -0.07f}, {2.6f, doorTop - doorstepHeight, 0.07f});
    });
}

// The tops rise by bow from fromX to toX along a quarter sine, so the order of the two ends
// matters.
void railings(MeshBuilder& m, float fromX, float toX, float bottom, float top, float bow) {
    m.paint(paints::iron());
    // Rounding down keeps the gaps at 0.42 or a little more: a gate leaf 2.04 wide gets 4 gaps of
    // 0.51 and so 5 bars. The span must be at least 0.42, or the division by bars below is by
    // zero.
    const int bars = int(std::abs(toX - fromX) / 0.42f);
    for (int i = 0; i <= bars; ++i) {
        const float along = float(i) / float(bars), x = blend(fromX, toX, along),
                    tip = top + bow * std::sin(along * pi / 2);
        m.beam({x, bottom, 0}, {x, tip, 0}, {0.045f, 0.045f}).cone({x, tip, 0}, {x, tip + 0.24f, 0}, 0.06f, 0, 4);
    }
    for (float y : {bottom + 0.15f, top - 0.2f}) m.beam({fromX, y, 0}, {toX, y, 0}, {0.06f, 0.06f});
}

void roundedStone(MeshBuilder& m, float halfSpan, float height) {
    // The outline starts below the ground, then goes round a half circle from right to left,
    // centred halfSpan below the top. For 0.55 and 1.5 the centre is at 0.95. The height must
    // exceed halfSpan.
    MeshBuilder::Points2 outline{{-halfSpan, -0.2f}, {halfSpan, -0.2f}};
    for (int i = 0; i <= 6; ++i)
        outline.push_back(Vec2(0, height - halfSpan) +
                          halfSpan * Vec2(std::cos(float(i) * pi / 6), std::sin(float(i) * pi / 6)));
    m.paint(paints::stone())
        .extrude({0, 0, 0}, outline, 0.22f)
        .box({0, 0.05f, 0}, {2 * halfSpan + 0.25f, 0.3f, 0.45f}, 0.04f);
    m.paint(paints::stone(rgb(0x45443f)));
    for (int line = 0; line < 3; ++line)
        m.box({0, height * 0.68f - 0.17f * float(line), 0.11f},
              {halfSpan * (1.2f - 0.25f * float(line)), 0.045f, 0.012f});
}

// Draws one limb, then calls itself for thinner and shorter ones until forks reaches 0. Starting
// at 4 gives 1 + 3 + 9 + 18 + 36 = 67 tubes. The limbs share one random sequence, so adding or
// moving a draw changes the rest of the tree.
void branch(MeshBuilder& m, Random& random, Vec3 from, Vec3 way, float radius, int forks) {
    const auto stray = [&] {
        return Vec3{random.real(-1, 1), random.real(-0.3f, 0.5f), random.real(-1, 1)} * glm::length(way);
    };
    const Vec3 to = from + way;
    m.tube({from, from + way * 0.5f + stray() * 0.1f, to}, radius, forks > 2 ? 7 : 4, radius * 0.62f);
    // Children start a little before the tip, at 0.04, 0.18 and 0.32 of the limb's length, so that
    // their open ends are inside or close to the parent.
    for (int i = 0; forks > 0 && i < (forks > 2 ? 3 : 2); ++i)
        branch(m, random, to - way * (0.04f + 0.14f * float(i)), way * 0.55f + stray() * 0.45f, radius * 0.56f,
               forks - 1);
}

}  // namespace

Mesh houseFront() {
    return makeMesh("house front", [](MeshBuilder& m) {
        walls(m);
        roof(m);
        porch(m);
    });
}

Mesh countryRoad() {
    return makeMesh("country road", [](MeshBuilder& m) {
        // The fields lie 0.05 below the gravel, so the road isn't lost in them. The corners are
        // ordered so that the faces look up.
        m.paint(paints::earth().tinted(rgb(0x39412c)))
            .face({{-40, -0.05f, 0}, {-40, -0.05f, 90}, {40, -0.05f, 90}, {40, -0.05f, 0}});
        m.paint(paints::gravel()).face({{-3.5f, 0, 0}, {-3.5f, 0, 90}, {3.5f, 0, 90}, {3.5f, 0, 0}});
    });
}

Mesh frontLawn() {
    return makeMesh("front lawn", [](MeshBuilder& m) {
        m.paint(paints::earth().tinted(rgb(0x56603f))).face({{-45, 0, -25}, {-45, 0, 35}, {45, 0, 35}, {45, 0, -25}});
        m.paint(paints::gravel()).boxBetween({-1.9f, -0.1f, 2}, {1.9f, 0.03f, 34});
    });
}

Mesh gateAndRailings() {
    return makeMesh("gate and railings", [](MeshBuilder& m) {
        for (float side : {-1.0f, 1.0f}) {
            m.paint(paints::ashlar()).box({side * 2.6f, 1.5f, 0}, {0.9f, 3, 0.9f}, 0.04f);
            m.paint(paints::stone())
                .box({side * 2.6f, 3.1f, 0}, {1.15f, 0.2f, 1.15f}, 0.05f)
                .sphere({side * 2.6f, 3.5f, 0}, 0.33f);
            m.paint(paints::rubble()).boxBetween({side * 3, 0, -0.3f}, {side * 16, 0.8f, 0.3f}, 0.05f);
            railings(m, side * 3.3f, side * 16, 0.8f, 2, 0);
            // Each leaf starts at its pillar and ends 0.06 short of the middle, so the bow lifts
            // both towards the centre.
            railings(m, side * 2.1f, side * 0.06f, 0.15f, 1.6f, 0.3f);
        }
    });
}

Mesh gravestone(int kind) {
    // Kinds repeat after three, and the name uses the remainder too, so 1 and 4 share both name
    // and shape.
    return makeMesh(named("gravestone", kind % 3), [&](MeshBuilder& m) {
        if (kind % 3 < 2) {
            roundedStone(m, kind % 3 == 0 ? 0.55f : 0.42f, kind % 3 == 0 ? 1.5f : 1.8f);
            return;
        }
        m.paint(paints::stone()).box({0, 0.1f, 0}, {0.9f, 0.5f, 0.6f}, 0.05f);
        m.box({0, 1.3f, 0}, {0.26f, 2, 0.2f}, 0.03f).box({0, 1.7f, 0}, {1.1f, 0.26f, 0.18f}, 0.03f);
    });
}

Mesh childsGrave() {
    return makeMesh("child's grave", [](MeshBuilder& m) {
        roundedStone(m, 0.5f, 1.3f);
        // The lower half of the ellipsoid is underground, which leaves a mound 0.2 high.
        m.paint(paints::earth()).ellipsoid({0, 0, 1.3f}, {0.7f, 0.2f, 1.15f});
        m.paint(paints::wax()).cylinder({0.95f, 0, 1.2f}, {0.95f, 0.4f, 1.2f}, 0.06f, 8);
        m.paint(paints::flame()).ellipsoid({0.95f, 0.5f, 1.2f}, {0.035f, 0.09f, 0.035f}, 6);
    });
}

Mesh deadTree(int seed) {
    return makeMesh(named("dead tree", seed), [&](MeshBuilder& m) {
        // Seeded afresh here, so the same seed grows the same tree.
        Random random{std::uint64_t(seed)};
        branch(m.paint(paints::oldWood().tinted(rgb(0x40382f))), random, {0, -0.2f, 0}, {0.3f, 5.5f, 0}, 0.55f, 4);
    });
}

Mesh gateLantern() {
    return makeMesh("gate lantern", [](MeshBuilder& m) {
        m.paint(paints::iron())
            .cylinder({0, 0, 0}, {0, -0.2f, 0}, 0.02f, 4)
            .cone({0, -0.36f, 0}, {0, -0.18f, 0}, 0.24f, 0.03f, 6);
        m.cylinder({0, -0.8f, 0}, {0, -0.75f, 0}, 0.14f, 6);
        m.paint(paints::flame()).cone({0, -0.75f, 0}, {0, -0.36f, 0}, 0.11f, 0.17f, 6);
    });
}

}  // namespace art
