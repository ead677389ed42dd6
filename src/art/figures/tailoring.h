#pragma once

#include "art/kit/mesh_builder.h"

/// Shapes that all the figures are cut from.
namespace art {

/// A level cut through a limb or a garment.
struct Section {
    Vec3 center;
    float radiusX, radiusZ;
    float folds = 0;   ///< How far every other point is drawn in, as a share of the radius.
    float ragged = 0;  ///< How far its points hang down, unevenly.
};

std::vector<MeshBuilder::Points3> ringsOf(const std::vector<Section>& sections, int sides);
inline void addLimb(MeshBuilder& mesh, const std::vector<Section>& sections, int sides = 8) {
    mesh.loft(ringsOf(sections, sides));
}
/// Cloth that is open at both ends.
void addDrape(MeshBuilder& mesh, const std::vector<Section>& sections, int sides);

/// A hand that hangs from `wrist` with its palm to the body and its thumb forward. `sign` is 1 for the right one.
/// At a `curl` of 0 the fingers are straight, at 1 they are a fist.
void addHand(MeshBuilder& mesh, Vec3 wrist, float sign, float length, float curl, float thickness = 1);

/// As `makeMesh`, but darkened in uneven upright streaks: creases and old dirt.
Mesh makeWornMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build);

}  // namespace art
