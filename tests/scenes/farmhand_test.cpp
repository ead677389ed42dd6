#include <set>

#include "game/enemies/pursuer.h"
#include "house_test.h"

using namespace engine;

namespace {

using FarmhandsRound = HouseTest;

// He was sent to waypoints in her house, and again and again vanished at the doorways that keep him out of it.
TEST_F(FarmhandsRound, KeepsHimClearOfTheThresholdsThatSendHimHome) {
    play(20);
    findNamed("MorvidParent").switchOff();
    Object him;
    for (Object root : world.roots())
        if (root.name() == "Farmhand") him = root;
    him.switchOn();
    const auto& mind = *him.get<game::AIfollow>();

    int sentHome = 0;
    std::set<std::string> reached;
    Vec3 last = him.position();
    // Long enough for his stuck guard to send him to all sorts of waypoints, as the end of a chase does.
    for (int frame = 0; frame < 50 * 600; ++frame) {
        frames(1);
        sentHome += glm::distance(him.position(), last) > 3;
        last = him.position();
        if (glm::distance(last, mind.target.position()) < 3) reached.emplace(mind.target.name());
    }
    EXPECT_EQ(sentHome, 0);
    EXPECT_GE(reached.size(), 10u);
}

}  // namespace
