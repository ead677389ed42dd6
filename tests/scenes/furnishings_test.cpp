/*
 * Shoves each loose piece of furniture in the house and checks that it falls, gets replaced and is
 * back in its place after the clean-up. The pieces are found by their make-up rather than by a
 * list: a root with a noise volume and a rigid body, untagged, on layer 10.
 */
#include "engine/physics/rigid_body.h"
#include "game/enemies/noise_makers.h"
#include "game/flow/house_reset.h"
#include "house_test.h"

using namespace game;

namespace {

using Furnishings = HouseTest;

std::vector<Object> furnishings() {
    std::vector<Object> found;
    for (Object root : world().roots())
        if (root.descendant("NoiseVolume") && root.get<RigidBody>() && root.hasTag("Untagged") && root.layer() == 10)
            found.push_back(root);
    return found;
}

TEST_F(Furnishings, EachStaysPutUntilShovedThenFallsAndIsReplaced) {
    const std::vector<Object> pieces = furnishings();
    // The exact count shows that the filter above still finds every piece it should.
    ASSERT_EQ(pieces.size(), 26u);
    play(3);
    ASSERT_FALSE(findTagged("noiseobject")) << "something fell by itself";

    std::vector<std::string> names;
    std::vector<Vec3> places;
    for (Object piece : pieces) {
        // Name and place are noted before the shove, because the name changes and the clean-up is
        // judged by both.
        names.emplace_back(piece.name());
        places.push_back(piece.position());
        // What the player's walking into it does.
        RigidBody& body = *piece.get<RigidBody>();
        // A kinematic piece ignores velocity, so it is only released; the others get a push of 2
        // forward.
        body.isKinematic() ? void(body.setKinematic(false)) : body.setVelocity(piece.forward() * 2.0f);
    }
    play(12);
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i].name(), names[i] + "(Clone)");

    const auto controls = findComponent<furnitureControlls>();
    controls->run(controls->cleanUp());
    play(14);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        EXPECT_LT(glm::distance(findNamed(names[i]).position(), places[i]), 0.05f) << names[i];
}

}  // namespace
