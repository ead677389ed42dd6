/*
 * Gives the physics tests their common scene pieces: a floor, blocks with only a box collider, and
 * crates, which are blocks with a rigid body added. Sizes are full extents, not halves.
 */
#pragma once

#include "engine/physics/capsule_mover.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "support/world_test.h"

/// A world with a floor whose top is at height 0.
class PhysicsTest : public WorldTest {
protected:
    using Vec3 = engine::Vec3;

    static engine::Object block(Vec3 center, Vec3 size, std::string_view name = "Block") {
        auto object = engine::Object::create(name, {}, {center});
        object.add<engine::BoxCollider>(Vec3(0), size);
        return object;
    }
    static engine::RigidBody& crate(Vec3 center, Vec3 size = Vec3(0.5f)) {
        return block(center, size, "Crate").add<engine::RigidBody>();
    }

    engine::Object floor = block({0, -0.25f, 0}, {60, 0.5f, 60}, "Floor");
};

// The macro names actual more than once, so pass an expression without side effects.
#define EXPECT_CLOSE(actual, expected, tolerance)                                     \
    EXPECT_LE(glm::distance(engine::Vec3(actual), engine::Vec3(expected)), tolerance) \
        << "at " << (actual).x << ", " << (actual).y << ", " << (actual).z
