/*
 * Decides where the light of each patch is measured, and tends the results afterwards.
 * placeSamples gives every patch a run of samples, puts them on texels or vertices, and uses
 * stateAt to tell open places from those inside solids. Only open samples are meant to be
 * measured: smooth evens out their light, and fillGaps then spreads it to the rest. Both reach the
 * light through a member pointer, so the same code serves direct and indirect light.
 */
#include "bake/light/samples.h"

#include <algorithm>

#include "bake/parallel.h"
#include "engine/core/grid.h"

namespace tools {
namespace {

using State = Sample::State;

/// How far a sample stands off its face.
constexpr float lift = 0.012f;

/// The weights of a triangle's corners at its point that is nearest to `point`.
Vec3 nearestWeights(const std::array<Vec2, 3>& corners, Vec2 point) {
    auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Vec2 a = corners[0] - point, b = corners[1] - point, c = corners[2] - point;
    // Each weight is the share of the area opposite its corner. The signs cancel, so the corners
    // may run either way round.
    const Vec3 inside = Vec3(cross(b, c), cross(c, a), cross(a, b)) / cross(b - a, c - a);
    // A triangle without area divides by zero here. The result fails this test and the edges below
    // decide instead.
    if (inside.x >= 0 && inside.y >= 0 && inside.z >= 0 && std::isfinite(inside.x + inside.y + inside.z)) return inside;
    Vec3 best{1, 0, 0};
    float least = 1e30f;
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = corners[i] - point, edge = corners[(i + 1) % 3] - corners[i];
        // For an edge from (0, 0) to (4, 0) and the point (5, 1), t is 20 / 16, clamped to 1,
        // which is the far corner. The tiny lower bound keeps an edge without length from dividing
        // by zero.
        const float t = clamp01(-glm::dot(from, edge) / std::max(glm::dot(edge, edge), 1e-12f));
        if (const float distance = glm::length(from + edge * t); distance < least) {
            least = distance;
            best = Vec3(0);
            best[i] = 1 - t;
            best[(i + 1) % 3] = t;
        }
    }
    return best;
}

struct Placer {
    const Soup& soup;
    const Tracer& tracer;

    /// A texel beyond its face's edge is measured where it lies, as the next face in the plane measures it, unless a
    /// wall stands in between.
    Sample texelSample(const Soup::Triangle& triangle, Vec3 weights, Vec3 beyond) const {
        Sample sample;
        for (int i = 0; i < 3; ++i) {
            sample.position += soup.corner(triangle, i) * weights[i];
            sample.normal += soup.vertices[triangle.corners[i]].normal * weights[i];
        }
        // Corner normals that point against each other can cancel out, and then the face's own
        // normal takes over.
        sample.normal = glm::length(sample.normal) > 0.1f ? glm::normalize(sample.normal) : triangle.normal;
        // Starts slightly inside the face and off its surface, so the ray does not begin in a wall
        // that stands right on the edge.
        const Vec3 start = moveTowards(sample.position, soup.centerOf(triangle), 0.02f) + triangle.normal * lift;
        sample.position += beyond + triangle.normal * lift;
        const Vec3 way = sample.position - start;
        // A texel within its triangle needs no ray. For the others a hit at 0.10 puts the sample
        // at 0.07 from the start, just in front of the wall.
        if (glm::length(beyond) > 0.001f && glm::length(way) > 0.001f)
            if (const auto hit = tracer.cast(start, glm::normalize(way), glm::length(way) + 0.02f))
                sample.position = start + glm::normalize(way) * std::max(0.0f, hit->distance - 0.03f);
        sample.state = stateAt(sample.position, triangle.normal, soup, tracer);
        return sample;
    }

    void placeTexels(const Patch& patch, std::span<Sample> samples) const {
        struct Nearest {
            // Both parts are 1.02, a length of about 1.44. A texel one step away diagonally, at
            // 1.41, is still taken, since filtering at the face's edge can read it.
            Vec2 gap{1.02f};
            Vec3 weights;
            const Soup::Triangle* triangle = nullptr;
        };
        std::vector<Nearest> nearest(samples.size());
        for (std::uint32_t index : patch.triangles) {
            const Soup::Triangle& triangle = soup.triangles[index];
            std::array<Vec2, 3> at;
            for (int i = 0; i < 3; ++i) at[i] = patch.texelAt(soup.corner(triangle, i));
            // Looks one texel past the triangle's far sides, but never outside the chart.
            const glm::ivec2 low = glm::max(glm::ivec2(glm::min(at[0], glm::min(at[1], at[2]))), 0);
            const glm::ivec2 high = glm::min(glm::ivec2(glm::max(at[0], glm::max(at[1], at[2]))) + 1, patch.size - 1);
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    const Vec3 weights = nearestWeights(at, Vec2(x, y));
                    const Vec2 gap = Vec2(x, y) - (at[0] * weights.x + at[1] * weights.y + at[2] * weights.z);
                    Nearest& best = nearest[gridIndex(x, y, patch.size.x)];
                    // The triangle nearest to a texel wins, and of equals the first.
                    if (glm::dot(gap, gap) < glm::dot(best.gap, best.gap)) best = {gap, weights, &triangle};
                }
            }
        }
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const Nearest& near = nearest[i];
            // Turns the gap from texels into world units: one texel at 4 per unit is 0.25.
            const Vec3 beyond = (patch.across * near.gap.x + patch.along * near.gap.y) / patch.texelsPerUnit;
            // Texels too far from every triangle keep the sample they were created with.
            if (near.triangle) samples[i] = texelSample(*near.triangle, near.weights, beyond);
        }
    }

    /// A corner is often tucked into something else, so each is measured a little way into one of its triangles.
    void placeVertices(const Patch& patch, std::span<Sample> samples) const {
        for (std::uint32_t index : patch.triangles) {
            const Soup::Triangle& triangle = soup.triangles[index];
            for (std::uint32_t corner : triangle.corners) {
                Sample& sample = samples[patch.rankOf(corner)];
                // Each triangle at a vertex gets a try until one gives an open sample. If none
                // does, the last try stands.
                if (sample.state == State::open) continue;
                const Vertex& vertex = soup.vertices[corner];
                // The sample goes at most 0.4 of the way to the centre and at most 0.15 units, so
                // it stays within small triangles too.
                const Vec3 inward = glm::mix(vertex.position, soup.centerOf(triangle), 0.4f);
                sample.position = moveTowards(vertex.position, inward, 0.15f) + triangle.normal * lift;
                sample.normal = glm::length(vertex.normal) > 0.1f ? vertex.normal : triangle.normal;
                // A vertex at full glow casts no rays. As a covered one it still keeps its patch
                // from being hidden.
                sample.state =
                    vertex.glow == 255 ? State::covered : stateAt(sample.position, triangle.normal, soup, tracer);
            }
        }
    }

    bool isHidden(const Patch& patch, std::span<const Sample> samples) const {
        const auto shows = [](const Sample& sample) {
            return sample.state == State::open || sample.state == State::covered;
        };
        if (std::any_of(samples.begin(), samples.end(), shows)) return false;
        // A sliver of a face may show between its samples, most likely at its edges.
        for (std::uint32_t index : patch.triangles) {
            const Soup::Triangle& triangle = soup.triangles[index];
            const Vec3 center = soup.centerOf(triangle), off = triangle.normal * 0.002f;
            // Only buried places count as hidden. A face that is merely covered, perhaps by a door
            // leaf, may show later.
            if (stateAt(center + off, triangle.normal, soup, tracer) != State::buried) return false;
            for (int i = 0; i < 3; ++i) {
                const Vec3 edge = (soup.corner(triangle, i) + soup.corner(triangle, (i + 1) % 3)) / 2.0f;
                if (stateAt(moveTowards(edge, center, 0.02f) + off, triangle.normal, soup, tracer) != State::buried)
                    return false;
            }
        }
        return true;
    }
};

/// Calls `visit(a, b)` for samples that are next to each other, both ways round.
template <class Visit>
void forNeighbours(const Patch& patch, const Soup& soup, Visit visit) {
    auto both = [&](std::size_t a, std::size_t b) { visit(a, b), visit(b, a); };
    if (patch.isCharted) {
        const auto width = std::size_t(patch.size.x);
        // Looking only left and up finds each pair once. The first column has no left neighbour,
        // since the index before it belongs to the end of the previous row.
        for (std::size_t i = 0; i < patch.sampleCount(); ++i) {
            if (i % width > 0) both(i, i - 1);
            if (i >= width) both(i, i - width);
        }
        return;
    }
    // An edge shared by two triangles is visited for both, so it weighs double in an average.
    for (std::uint32_t index : patch.triangles) {
        const auto& corners = soup.triangles[index].corners;
        for (int i = 0; i < 3; ++i) both(patch.rankOf(corners[i]), patch.rankOf(corners[(i + 1) % 3]));
    }
}

}  // namespace

// Gives direction `index` of `count` around a unit normal, denser towards it in proportion to the
// cosine. Averages over these directions therefore need no further weights. Of 4 directions the
// first has 0.94 of its length along the normal and the last 0.35.
Vec3 spreadDirection(Vec3 normal, int index, int count, float turn) {
    // The helper axis must not be parallel to the normal, or the cross product would vanish.
    const Vec3 across = glm::normalize(glm::cross(std::abs(normal.y) < 0.9f ? axis::up : axis::right, normal));
    // Successive directions are a golden angle apart, which spreads any count evenly. `turn`
    // rotates the whole set.
    const float outward = (float(index) + 0.5f) / float(count), angle = (float(index) * 0.381966f + turn) * 2 * pi;
    return (across * std::cos(angle) + glm::cross(normal, across) * std::sin(angle)) * std::sqrt(outward) +
           normal * std::sqrt(1 - outward);
}

State stateAt(Vec3 position, Vec3 normal, const Soup& soup, const Tracer& tracer) {
    constexpr int rays = 6;
    constexpr float thickestSolid = 2.5f;
    int inside = 0, inScenery = 0;
    // Stops as soon as two hits from behind are out of reach: after five rays without one, the
    // sixth cannot change the answer.
    for (int i = 0; i < rays && inside + rays - i >= 2; ++i) {
        const auto hit = tracer.cast(position, spreadDirection(normal, i, rays, 0.1f), thickestSolid);
        // Seeing a face from behind means that the ray began inside a solid.
        if (!hit || !hit->fromBehind) continue;
        ++inside;
        inScenery += soup.triangles[hit->triangle].renderer != Soup::doorLeaf;
    }
    // Buried takes five of six rays inside scenery. Door leaves count only towards covered, as
    // what they hide can come into view.
    return inScenery >= rays - 1 ? State::buried : inside >= 2 ? State::covered : State::open;
}

std::vector<Sample> placeSamples(std::vector<Patch>& patches, const Soup& soup, const Tracer& tracer,
                                 const RoomMap& rooms) {
    std::size_t count = 0;
    // Hands out runs one after another: patches with 6, 4 and 9 samples start at 0, 6 and 10.
    for (Patch& patch : patches) patch.firstSample = std::exchange(count, count + patch.sampleCount());
    std::vector<Sample> samples(count);
    const Placer placer{soup, tracer};
    inParallel(patches.size(), 16, [&](std::size_t i) {
        Patch& patch = patches[i];
        const auto own = std::span(samples).subspan(patch.firstSample, patch.sampleCount());
        patch.isCharted ? placer.placeTexels(patch, own) : placer.placeVertices(patch, own);
        // Has to come before the states are raised below, because an open sample would make any
        // patch count as showing.
        patch.isHidden = placer.isHidden(patch, own);
        const bool anyOpen =
            std::any_of(own.begin(), own.end(), [](const Sample& sample) { return sample.state == State::open; });
        for (Sample& sample : own) {
            // Without a single open sample, fillGaps would have nothing to spread from and the
            // patch would get no light.
            if (!anyOpen && !patch.isHidden && sample.state != State::unused)
                sample.state = State::open;  // the best it has
            if (sample.state == State::open) sample.room = rooms.roomAt(sample.position);
        }
    });
    return samples;
}

void fillGaps(const Patch& patch, const Soup& soup, std::span<Sample> samples, Vec3 Sample::*light) {
    std::vector<bool> isKnown;
    for (const Sample& sample : samples) isKnown.push_back(sample.state == State::open);
    std::vector<Vec4> sums;
    // Each round carries light one step further, and the loop ends when a round fills nothing.
    // Samples that no known one can reach keep what they had.
    for (bool spreading = true; spreading;) {
        sums.assign(samples.size(), Vec4(0));
        forNeighbours(patch, soup, [&](std::size_t to, std::size_t from) {
            // Sums are gathered from the whole patch before any sample changes, so the order of
            // visits does not steer the spread. The fourth part counts the neighbours.
            if (!isKnown[to] && isKnown[from]) sums[to] += Vec4(samples[from].*light, 1);
        });
        spreading = false;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (sums[i].w == 0) continue;
            samples[i].*light = Vec3(sums[i]) / sums[i].w;
            isKnown[i] = spreading = true;
        }
    }
}

void smooth(const Patch& patch, std::span<Sample> samples, Vec3 Sample::*light, float strength) {
    if (!patch.isCharted) return;
    std::vector<Vec3> before(samples.size());
    // Smooths along the rows, then along the columns, each time from a copy, so that no sample
    // mixes in a neighbour already changed in the same pass.
    for (int axis : {0, 1}) {
        const std::size_t step = axis == 0 ? 1 : std::size_t(patch.size.x);
        for (std::size_t i = 0; i < samples.size(); ++i) before[i] = samples[i].*light;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // In a chart 10 wide, sample 23 is at 3 in its row and at 2 in its column. The rim is
            // left alone, since a step from there would leave the row or the chart.
            const int place = int(i / step) % patch.size[axis];
            if (place == 0 || place == patch.size[axis] - 1) continue;
            // Neighbours that are not open have no measured light yet, and blending them in would
            // leave dark or stale fringes.
            if (samples[i - step].state != State::open || samples[i + step].state != State::open) continue;
            samples[i].*light = glm::mix(before[i], (before[i - step] + before[i + step]) / 2.0f, strength);
        }
    }
}

}  // namespace tools
