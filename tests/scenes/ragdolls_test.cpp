#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scenes/house/cast/builders.h"
#include "support/world_test.h"

namespace {

using namespace engine;

using Ragdolls = WorldTest;

// A hard landing once set her shoulders flailing for good: she must lie still soon after however she comes down.
TEST_F(Ragdolls, SheLiesStillSoonAfterAHardFall) {
    Object::create("Floor").add<BoxCollider>(Vec3(0, -1, 0), Vec3(40, 2, 40));
    for (const Template& ragdoll : {scenes::ragdollTemplate(), scenes::shotRagdollTemplate()}) {
        for (float height : {0.0f, 30.0f}) {
            SCOPED_TRACE(height);
            Object body = ragdoll.spawn(Pose{{0, height, 0}, euler(0, 30, 0)});
            play(7);
            for (const Object& part : body.children())
                if (const auto* limb = part.get<RigidBody>()) {
                    EXPECT_TRUE(limb->isAsleep()) << part.name();
                    EXPECT_LT(part.position().y, 2.0f) << part.name();
                }
            body.destroy();
        }
    }
}

}  // namespace
