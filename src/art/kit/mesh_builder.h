#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <span>
#include <utility>

#include "engine/assets/asset.h"

namespace art {

using namespace engine;

/// What a face is made of.
struct Paint {
    Texture surface;  ///< A tiling picture, or none for a plain colour.
    Color tint;
    float repeat = 2;      ///< Units to one repeat of the picture.
    float glow = 0;        ///< At 1 it shows its own colour whatever the light: flames, eyes, the moon.
    bool grained = false;  ///< The picture is turned to run the long way of each flat face, as wood is cut.

    Paint tinted(Color color) const { return {surface, color, repeat, glow, grained}; }
};
inline Paint plain(Color color) { return {{}, color}; }
inline Paint glowing(Color color, float glow = 1) { return {{}, color, 2, glow}; }

/// Puts a mesh together from solids. Texture coordinates come by themselves, at the paint's scale, so nothing is
/// stretched. Every call returns the builder.
class MeshBuilder {
public:
    using Points2 = std::vector<Vec2>;
    using Points3 = std::vector<Vec3>;

    /// The paint of everything that follows.
    MeshBuilder& paint(const Paint& paint);

    /// Runs `build` with everything that it adds placed at `pose`.
    template <class Build>
    MeshBuilder& group(const Pose& pose, Build&& build) {
        const Pose outer = std::exchange(pose_, within(pose));
        build();
        pose_ = outer;
        return *this;
    }

    /// `bevel` cuts the edges off, which is what makes a box look made by hand.
    MeshBuilder& box(Vec3 center, Vec3 size, float bevel = 0);
    MeshBuilder& boxBetween(Vec3 corner, Vec3 opposite, float bevel = 0);
    /// A bar of rectangular section from one point to another.
    MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 10);
    MeshBuilder& cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10);
    MeshBuilder& sphere(Vec3 center, float radius, int sides = 10);
    MeshBuilder& ellipsoid(Vec3 center, Vec3 radii, int sides = 10);
    MeshBuilder& ring(Vec3 center, Vec3 normal, float radius, float thickness, int sides = 14);
    /// Turns a profile of (radius, height) points about the upright through `base`. Walking along the profile, the
    /// outside is on the right: list a vase from the bottom up. Sharp corners stay sharp.
    MeshBuilder& lathe(Vec3 base, const Points2& profile, int sides = 12);
    /// A round rod along a path, tapering to `endRadius` if that is given.
    MeshBuilder& tube(const Points3& path, float radius, int sides = 6, float endRadius = -1);
    /// An outline in the x-y plane (either way round, convex or not), given thickness along z about `center`.
    MeshBuilder& extrude(Vec3 center, const Points2& outline, float depth);
    /// A smooth, capped skin over closed rings of equally many points: coats, limbs, car bodies.
    MeshBuilder& loft(const std::vector<Points3>& rings);
    /// A smooth open sheet over rows of equally many points, seen from both sides: cloth, hair, wings.
    MeshBuilder& sheet(const std::vector<Points3>& rows);
    /// A flat convex face, seen from the side on which its corners run clockwise.
    MeshBuilder& face(const Points3& corners);
    /// Such faces, all in one plane. Those that meet corner to corner are lit as one, without a seam.
    MeshBuilder& faces(const std::vector<Points3>& pieces);
    /// A rectangle that shows the paint's whole picture once, to someone looking at it from -z.
    MeshBuilder& panel(Vec3 center, Vec2 size);

    MeshData finish();

private:
    enum class Sides { front, both };

    /// The present pose, and `inner` within it.
    Pose within(Pose inner) const;
    std::uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void addFlat(const Points3& corners, Vec3 normal, std::span<const std::uint32_t> triangles);
    void faceAwayFrom(Vec3 inside, Points3 corners);
    void skin(const std::vector<Points3>& rows, bool closed, Sides sides);

    MeshData mesh_;
    Pose pose_;
    Paint paint_;
};

/// A level ellipse, as a ring for `loft`.
MeshBuilder::Points3 oval(Vec3 center, float radiusX, float radiusZ, int sides = 10);

Mesh declareMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build);

/// Declares a mesh. `build` runs inside this call or not at all, so it may capture by reference. Everything that the
/// shape depends on must be in the name: see `named`.
template <class Build>
Mesh makeMesh(std::string_view name, Build&& build) {
    return declareMesh(name, std::ref(build));
}

void appendToName(std::string& name, double value);
void appendToName(std::string& name, std::string_view value);
void appendToName(std::string& name, Vec2 value);
void appendToName(std::string& name, Vec3 value);
void appendToName(std::string& name, Color value);
void appendToName(std::string& name, const Paint& value);

/// The name of one variant of an asset: `named("table", size, wood)`.
template <class... Values>
std::string named(std::string_view stem, const Values&... values) {
    std::string name(stem);
    (appendToName(name, values), ...);
    return name;
}

}  // namespace art
