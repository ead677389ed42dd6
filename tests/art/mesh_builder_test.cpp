/*
 * Builds one solid of each kind and compares its signed volume with the value known from geometry.
 * The shapes lie away from the origin, so a missing or reversed face shifts the sum instead of
 * going unnoticed. Round shapes use 48 sides, whose area is about 0.3% below a true circle's and
 * so within the 1% allowed.
 */
#include "art/kit/mesh_builder.h"

#include <gtest/gtest.h>

using namespace art;

namespace {

// A closed mesh's signed volume is right only if it has no holes and every face looks outwards.
TEST(MeshBuilding, SolidsAreClosedAndFaceOutwards) {
    struct Case {
        const char* name;
        void (*build)(MeshBuilder&);
        float volume;
    };
    const Case cases[] = {
        {"box",
         [](MeshBuilder& m) {
             m.box({5, 5, 5}, {1, 2, 3});
         },
         6},
        {"bevelled",
         [](MeshBuilder& m) {
             m.box({5, 5, 5}, {1, 2, 3}, 0.05f);
         },
         5.97f},
        {"mirrored",
         [](MeshBuilder& m) {
             // Mirroring reverses the winding of triangles; unless the builder turns them back,
             // the volume would come out as -6.
             m.group({{}, {}, {-1, 1, 1}}, [&] { m.box({5, 5, 5}, {1, 2, 3}); });
         },
         6},
        {"beam",
         [](MeshBuilder& m) {
             m.beam({1, 1, 1}, {1, 5, 1}, {1, 2});
         },
         8},
        {"cylinder",
         [](MeshBuilder& m) {
             // The ends differ by (3, 4, 0), a length of 5, which the radius of 1 multiplies by
             // pi.
             m.cylinder({1, 2, 3}, {4, 6, 3}, 1, 48);
         },
         5 * pi},
        {"sphere",
         [](MeshBuilder& m) {
             m.sphere({1, 2, 3}, 1, 48);
         },
         4 * pi / 3},
        {"ring",
         [](MeshBuilder& m) {
             // The path round the ring is 2 * pi * 4 = 8 * pi long. The section's area is 2.598,
             // less than the pi of a true circle.
             m.ring({1, 2, 3}, {1, 0, 0}, 4, 1, 48);
         },
         8 * pi * 2.598f},
        {"tube",
         [](MeshBuilder& m) {
             m.tube({{1, 0, 0}, {1, 0, 2}, {1, 0, 4}}, 1, 48);
         },
         4 * pi},
        {"loft",
         [](MeshBuilder& m) {
             // With four corners at radius 1 the section is a square of area 2, and the height is
             // 2.
             m.loft({oval({0, 3, 0}, 1, 1, 4), oval({0, 1, 0}, 1, 1, 4)});
         },
         4},
        {"notched",
         [](MeshBuilder& m) {
             // The outline is concave: a 2 by 2 square less a triangle of area 1 leaves 3, times
             // the depth of 2.
             m.extrude({1, 1, 1}, {{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}}, 2);
         },
         6},
    };
    for (const Case& each : cases) {
        MeshBuilder builder;
        each.build(builder);
        const MeshData mesh = builder.finish();
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex& first = mesh.vertices[mesh.indices[i]];
            const Vec3 a = first.position, b = mesh.vertices[mesh.indices[i + 1]].position,
                       c = mesh.vertices[mesh.indices[i + 2]].position;
            // Each triangle forms a tetrahedron with the origin, and its sign tells which way the
            // triangle faces.
            volume += glm::dot(a, glm::cross(b, c)) / 6;
            // The volume says nothing about stored normals, so each triangle's winding is compared
            // with its first vertex's normal.
            ASSERT_GT(glm::dot(glm::cross(b - a, c - a), first.normal), 0) << each.name;
        }
        EXPECT_NEAR(volume, each.volume, each.volume * 0.01f) << each.name;
    }
}

}  // namespace
