/*
 * Gathers triangles that share vertices into pieces, and lights a piece at its vertices if they
 * are close enough together. Other pieces are cut into nearly flat patches, each with a grid of
 * texels laid over it. arrangeCharts then packs these grids into one atlas. It skips hidden
 * patches, so isHidden has to be settled between the two calls.
 */
#include "bake/light/patches.h"

#include <algorithm>
#include <numeric>

namespace tools {
namespace {

using Triangles = std::vector<std::uint32_t>;

// A chart of this extent takes at most 253 texels with its rim. That fits the narrowest atlas of
// 256, even beside the two columns kept free on the first shelf.
constexpr float longestChart = 250;  // texels
// The cosine of about 10 degrees.
constexpr float sameFacing = 0.985f;

/// Splits triangles into groups that hang together by their vertices.
class Grouper {
public:
    // Lists for each vertex the triangles that use it. No triangle is free until split releases
    // it.
    explicit Grouper(const Soup& soup) : soup_(soup), users_(soup.vertices.size()), isFree_(soup.triangles.size()) {
        for (std::uint32_t i = 0; i < soup.triangles.size(); ++i)
            for (std::uint32_t corner : soup.triangles[i].corners) users_[corner].push_back(i);
    }

    /// No normal in a group has a dot product below `leastAgreement` with that of its first triangle.
    std::vector<Triangles> split(const Triangles& triangles, float leastAgreement) {
        // Only the given triangles become free, so a group cannot grow beyond them. All are taken
        // again by the end, which lets one Grouper split a piece that it made earlier.
        for (std::uint32_t triangle : triangles) isFree_[triangle] = true;
        std::vector<Triangles> groups;
        for (std::uint32_t seed : triangles)
            if (isFree_[seed]) groups.push_back(grow(seed, leastAgreement));
        return groups;
    }

private:
    Triangles grow(std::uint32_t seed, float leastAgreement) {
        Triangles group{seed};
        isFree_[seed] = false;
        // The group is its own queue: triangles added in the loop are visited later in the same
        // loop.
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (std::uint32_t corner : soup_.triangles[group[i]].corners) {
                for (std::uint32_t other : users_[corner]) {
                    // Measured against the seed and not the neighbour. Otherwise ten bends of 5
                    // degrees each would pass, and a patch turned by 50 degrees would count as
                    // flat.
                    if (!isFree_[other] ||
                        glm::dot(soup_.triangles[other].normal, soup_.triangles[seed].normal) < leastAgreement)
                        continue;
                    isFree_[other] = false;
                    group.push_back(other);
                }
            }
        }
        // The seed stays in front, because chart and layGrid take the patch's plane from the first
        // triangle.
        std::sort(group.begin() + 1, group.end());
        return group;
    }

    const Soup& soup_;
    std::vector<Triangles> users_;
    std::vector<bool> isFree_;
};

/// Whether its vertices are too far apart to carry its light.
bool needsCharts(const Soup& soup, const Triangles& triangles) {
    float longestEdge = 0, area = 0;
    for (std::uint32_t index : triangles) {
        const Soup::Triangle& triangle = soup.triangles[index];
        // One glowing triangle is enough to keep the whole piece on its vertices, whatever its
        // size.
        if (soup.vertices[triangle.corners[0]].glow > 0) return false;
        area = std::max(area, triangle.area);
        for (int i = 0; i < 3; ++i)
            longestEdge =
                std::max(longestEdge, glm::distance(soup.corner(triangle, i), soup.corner(triangle, (i + 1) % 3)));
    }
    // A sliver with an edge of 1.5 and an area of 0.05 stays on its vertices, but any edge above
    // 2.2 calls for charts.
    return longestEdge > 2.2f || (longestEdge > 0.9f && area > 0.1f);
}

Patch patchOf(const Soup& soup, Triangles triangles) {
    Patch patch;
    patch.triangles = std::move(triangles);
    for (std::uint32_t triangle : patch.triangles)
        for (std::uint32_t corner : soup.triangles[triangle].corners) patch.vertices.push_back(corner);
    // rankOf searches by halves, so the vertices must be sorted and free of duplicates.
    std::sort(patch.vertices.begin(), patch.vertices.end());
    patch.vertices.erase(std::unique(patch.vertices.begin(), patch.vertices.end()), patch.vertices.end());
    return patch;
}

void layGrid(Patch& patch, const Soup& soup, Vec3 across, float texelsPerUnit) {
    patch.across = glm::normalize(across);
    patch.along = glm::cross(soup.triangles[patch.triangles[0]].normal, patch.across);
    patch.texelsPerUnit = texelsPerUnit;
    // texelAt subtracts firstTexel, so a grid that is laid again must first forget its old origin.
    patch.firstTexel = {0, 0};
    Vec2 low{1e9f}, high{-1e9f};
    for (std::uint32_t vertex : patch.vertices) {
        low = glm::min(low, patch.texelAt(soup.vertices[vertex].position));
        high = glm::max(high, patch.texelAt(soup.vertices[vertex].position));
    }
    // Halves the density until the chart fits: 600 texels become 300, then 150.
    if (std::max(high.x - low.x, high.y - low.y) > longestChart) return layGrid(patch, soup, across, texelsPerUnit / 2);
    patch.firstTexel = glm::floor(low - 0.02f);
    // A face from 0.3 to 4.6 gets the texels 0 to 5. It lies between the middles of the outermost
    // texels, so filtering within it never reads a neighbouring chart.
    patch.size = glm::ivec2(glm::ceil(high + 0.02f)) - patch.firstTexel + 1;
}

void chart(Patch& patch, const Soup& soup, float texelsPerUnit) {
    const Soup::Triangle& first = soup.triangles[patch.triangles[0]];
    // The cross product with the up axis vanishes on a level face, so such a face takes the
    // forward axis instead.
    const bool isLevel = std::abs(first.normal.y) > 0.99f;
    patch.isCharted = true;
    layGrid(patch, soup, glm::cross(isLevel ? axis::forward : axis::up, first.normal), texelsPerUnit);
    // A strip that runs askew would waste most of a chart on the world's grid.
    for (int i = 0; i < 3; ++i) {
        Patch askew = patch;
        layGrid(askew, soup, soup.corner(first, (i + 1) % 3) - soup.corner(first, i), texelsPerUnit);
        // Leaving the world's grid gives up the seamless joint with neighbours, so it must save
        // more than half: 400 texels yield only to fewer than 200.
        if (askew.sampleCount() * 2 < patch.sampleCount()) patch = std::move(askew);
    }
    // Lays a tall chart on its side, which keeps the shelves of the atlas low.
    if (patch.size.y > patch.size.x) layGrid(patch, soup, patch.along, patch.texelsPerUnit);
}

/// What lies outside every room is only ever seen from afar.
bool isRemote(const Patch& patch, const Soup& soup, const RoomMap& rooms) {
    return rooms.rooms().size() > 1 &&
           std::all_of(patch.triangles.begin(), patch.triangles.end(), [&](std::uint32_t index) {
               const Soup::Triangle& triangle = soup.triangles[index];
               return rooms.roomAt(soup.centerOf(triangle) + triangle.normal * 0.1f) == outdoors;
           });
}

}  // namespace

// The vertex must belong to the patch. For any other this gives the place of the next larger one,
// which may be past the end.
std::size_t Patch::rankOf(std::uint32_t vertex) const {
    return std::size_t(std::lower_bound(vertices.begin(), vertices.end(), vertex) - vertices.begin());
}

std::vector<Patch> findPatches(const Soup& soup, const RoomMap& rooms, float texelsPerUnit) {
    Triangles shown;
    for (std::uint32_t i = 0; i < soup.triangles.size(); ++i)
        if (soup.triangles[i].renderer != Soup::doorLeaf) shown.push_back(i);

    Grouper grouper(soup);
    std::vector<Patch> patches;
    // No dot product of unit normals falls below -2, so here only shared vertices decide.
    for (Triangles& piece : grouper.split(shown, -2)) {
        if (!needsCharts(soup, piece)) {
            patches.push_back(patchOf(soup, std::move(piece)));
            continue;
        }
        for (Triangles& flat : grouper.split(piece, sameFacing)) {
            Patch& patch = patches.emplace_back(patchOf(soup, std::move(flat)));
            chart(patch, soup, isRemote(patch, soup, rooms) ? texelsPerUnit / 2 : texelsPerUnit);
        }
    }
    return patches;
}

glm::ivec2 arrangeCharts(std::vector<Patch>& patches) {
    std::vector<Patch*> charts;
    std::size_t texels = 0;
    for (Patch& patch : patches) {
        if (!patch.isCharted || patch.isHidden) continue;
        charts.push_back(&patch);
        texels += patch.sampleCount();
    }
    // With falling heights, charts of like height share a shelf and little is wasted above them.
    // The stable sort keeps equal ones in patch order.
    std::stable_sort(charts.begin(), charts.end(),
                     [](const Patch* a, const Patch* b) { return a->size.y > b->size.y; });

    const int width = texels > 1'500'000 ? 2048 : texels > 100'000 ? 1024 : 256;
    // Starting at x = 2 on a shelf at least 2 high keeps the first four texels free.
    glm::ivec2 next{2, 0};
    int shelfHeight = 2;
    for (Patch* patch : charts) {
        // A full shelf 40 high moves the next one down by 40, and its height starts again from 0.
        if (next.x + patch->size.x > width) next = {0, next.y + std::exchange(shelfHeight, 0)};
        patch->placeInAtlas = next;
        next.x += patch->size.x;
        shelfHeight = std::max(shelfHeight, patch->size.y);
    }
    if (next.y + shelfHeight > 2048) throw std::runtime_error("The lightmap is larger than phones can hold");
    return {width, next.y + shelfHeight};
}

}  // namespace tools
