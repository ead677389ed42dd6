/*
 * Turns stacks of level cuts into limbs, cloth and hands, and gives finished figures uneven, worn
 * vertex colours. A cut becomes a ring of points; limbs loft the rings into a body, while drapes
 * lay the same rings out as a sheet. A hand is one such limb for the palm with tubes for its
 * digits.
 */
#include "art/figures/tailoring.h"

#include "art/kit/canvas.h"

namespace art {

std::vector<MeshBuilder::Points3> ringsOf(const std::vector<Section>& sections, int sides) {
    std::vector<MeshBuilder::Points3> rings;
    for (const Section& cut : sections) {
        auto& points = rings.emplace_back(oval(Vec3(0), cut.radiusX, cut.radiusZ, sides));
        for (int i = 0; i < sides; ++i) {
            Vec3& point = points[std::size_t(i)];
            // Folding scales the point about the axis, so it has to come before the shift to the
            // cut's centre. The noise depends on the point's index and not on the cut, which lets
            // a pleat run straight through all the rings.
            point *= 1 - cut.folds * float(i % 2) * (0.6f + 0.8f * hashNoise(i, 1));
            point += cut.center - Vec3(0, cut.ragged * hashNoise(i, 2), 0);
        }
    }
    return rings;
}

void addDrape(MeshBuilder& mesh, const std::vector<Section>& sections, int sides) {
    auto rows = ringsOf(sections, sides);
    // Repeats the first point at the end of the row, or the sheet would have a slit down its side.
    for (auto& row : rows) row.push_back(row.front());
    mesh.sheet(rows);
}

void addHand(MeshBuilder& mesh, Vec3 wrist, float sign, float length, float curl, float thickness) {
    mesh.group({wrist, euler(0, 0, 0), Vec3(sign, 1, 1) * length}, [&] {
        const float t = thickness;
        addLimb(mesh,
                {{{0, 0.05f, 0}, 0.07f * t, 0.09f * t},
                 {{0, -0.14f, 0}, 0.07f * t, 0.15f * t},
                 {{0, -0.4f, 0}, 0.05f * t, 0.19f * t}},
                6);
        for (int finger = 0; finger < 4; ++finger) {
            // `across` runs from -1 to 1, which makes the outer bones 0.19 long and the inner two
            // about 0.226.
            const float across = (float(finger) - 1.5f) / 1.5f, bone = 0.23f - 0.04f * across * across;
            MeshBuilder::Points3 joints{{0, -0.36f, across * 0.14f * t}};
            for (int knuckle = 1; knuckle <= 3; ++knuckle) {
                // The bend grows with the joint: at a curl of 1 the bones turn by 1.15, 2.3 and
                // 3.45 radians, so the last one points back up.
                const float bend = curl * 1.15f * float(knuckle);
                joints.push_back(joints.back() +
                                 Vec3(-std::sin(bend), -std::cos(bend), across * 0.22f * (1 - curl)) * bone);
            }
            mesh.tube(joints, 0.046f * t, 4, 0.018f * t * t);
        }
        mesh.tube({{0, -0.1f, 0.08f}, {-0.07f, -0.26f, 0.26f}, {-0.16f, -0.48f, 0.32f - 0.16f * curl}}, 0.055f * t, 4,
                  0.022f * t * t);
    });
}

Mesh makeWornMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build) {
    if (AssetSource<MeshData>::current || Mesh::named(name)) return Mesh::declare(name, {});
    MeshBuilder builder;
    build(builder);
    MeshData data = builder.finish();
    for (Vertex& vertex : data.vertices) {
        const Vec3 p = vertex.position;
        const Vec2 round{std::atan2(p.x, p.z) / (2 * pi) + 0.5f, p.y / 8 + 0.5f};
        const float wear = 0.42f + 0.58f * smoothNoise(round, {19, 9});
        // Wear fades out as glow rises: at 0 the tint takes all of it, at 128 the tint is kept.
        for (std::uint8_t* channel : {&vertex.tint.r, &vertex.tint.g, &vertex.tint.b})
            *channel = std::uint8_t(float(*channel) * blend(wear, 1.0f, float(vertex.glow) / 128));
    }
    return Mesh::declare(name, [data] { return data; });
}

}  // namespace art
