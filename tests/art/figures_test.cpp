/*
 * Walks Morvid at five pairings of agent speed and clip speed, and checks that a planted foot
 * slides by less than 8% of the way her body covers meanwhile.
 */
#include "art/figures/morvid_figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/legs.h"
#include "engine/navigation/nav_agent.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using Figures = WorldTest;

TEST_F(Figures, MorvidsFeetStayWhereSheHasPutThemAtEveryPace) {
    for (const auto& [speed, clipSpeed] : {std::pair(1.2f, 0.9f), {3, 1.5f}, {4.3f, 2}, {5, 2.7f}, {7, 3.3f}}) {
        const Object root = Object::create("Walker");
        const art::MorvidFigure figure = art::addMorvid(root);
        auto& agent = root.add<NavAgent>();
        agent.speed = speed;
        agent.setDestination({0, 0, 1000});
        // The Legs come with the figure, so this has to follow addMorvid.
        root.get<Legs>()->agent = agent;
        auto& animator = *root.get<Animator>();
        animator.setSpeed("Walk", clipSpeed);
        animator.play("Walk");
        play(2);

        // The middle of the left foot's time on the ground.
        const auto waitForPhase = [&](float phase) {
            while (std::abs(std::fmod(animator.normalizedTime("Walk"), 1.0f) - phase) > 0.025f) frames(1);
        };
        // fmod drops the finished cycles, so this stops in whichever cycle comes next. The window
        // is 0.05 of a cycle wide; a frame that advanced the clip further could jump over it.
        waitForPhase(0.12f);
        const Vec3 landed = figure.left.foot.position(), bodyThen = root.position();
        waitForPhase(0.48f);
        EXPECT_LT(glm::distance(figure.left.foot.position(), landed), 0.08f * glm::distance(root.position(), bodyThen))
            << speed;
        // A foot held still in mid-air would pass the sliding check, so its height is checked too.
        EXPECT_NEAR(landed.y, art::morvidBuild.ankleHeight, 0.06f) << speed;
    }
}

}  // namespace
