#include "art/figures/tailoring.h"

#include "art/kit/canvas.h"

namespace art {

std::vector<MeshBuilder::Points3> ringsOf(const std::vector<Section>& sections, int sides) {
    std::vector<MeshBuilder::Points3> rings;
    for (const Section& cut : sections) {
        auto& points = rings.emplace_back(oval(Vec3(0), cut.radiusX, cut.radiusZ, sides));
        for (int i = 0; i < sides; ++i) {
            Vec3& point = points[std::size_t(i)];
            point *= 1 - cut.folds * float(i % 2) * (0.6f + 0.8f * hashNoise(i, 1));
            point += cut.center - Vec3(0, cut.ragged * hashNoise(i, 2), 0);
        }
    }
    return rings;
}

void addDrape(MeshBuilder& mesh, const std::vector<Section>& sections, int sides) {
    auto rows = ringsOf(sections, sides);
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
            const float across = (float(finger) - 1.5f) / 1.5f, bone = 0.23f - 0.04f * across * across;
            MeshBuilder::Points3 joints{{0, -0.36f, across * 0.14f * t}};
            for (int knuckle = 1; knuckle <= 3; ++knuckle) {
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

MeshBuilder::Points3 curveThrough(const MeshBuilder::Points3& points, int pieces) {
    MeshBuilder::Points3 line;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Vec3 a = points[i ? i - 1 : 0], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = float(piece) / float(pieces);
            line.push_back(b + 0.5f * t *
                                   (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    line.push_back(points.back());
    return line;
}

}  // namespace art
