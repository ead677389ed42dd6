/*
 * Checks how long Morvid stays away after being knocked out and what happens to the ragdoll and
 * her flags meanwhile. knockOut hides her body and makes a ragdoll; the restart component turns
 * the body on again, and secondsUntilSheIsBack measures that wait in game time.
 */
#include "game/flow/respawn.h"

#include "engine/navigation/nav_agent.h"
#include "engine/render/renderer.h"
#include "game/flow/day_test.h"
#include "game/flow/ragdolls.h"

namespace game {
namespace {

class Respawn : public DayTest {
protected:
    Respawn() {
        cycle.setEnabled(false);
        respawn.Morvid = her;
        respawn.MorvidBody = blank();
        respawn.MorvidStartPos.fill(start);
    }

    template <class Fade>
    Fade& knockOut() {
        // The body goes off first because its return is what the tests wait for.
        respawn.MorvidBody.switchOff();
        her.hitByGun = true;
        auto& ragdoll = make<Fade>();
        ragdoll.ragdollFade = false;
        ragdoll.fadeStartTime = 10;
        ragdoll.rend = ragdoll.ragdollTexture = ragdoll.object().template add<Renderer>();
        return ragdoll;
    }
    float secondsUntilSheIsBack() {
        // Gives up after 200 seconds, beyond the longest expected wait of 135, so a body that
        // stays off fails the comparison instead of looping forever.
        const double from = gameTime();
        while (!respawn.MorvidBody.isOn() && gameTime() < from + 200) frames(1);
        return float(gameTime() - from);
    }

    morvidRestart& respawn = controller.add<morvidRestart>();
};

TEST_F(Respawn, SheLiesFadesAndStaysAwayForHerDifficultysTime) {
    // Each pair holds the wait after a RagdollFade, then after a RagdollShotFade: level 0 takes 45
    // and 75 seconds.
    const Vec2 secondsAway[] = {{45, 75}, {105, 135}, {15, 45}, {20, 35}};
    for (int level = 0; level < 4; ++level) {
        settings().set(key::difficulty, level);
        knockOut<RagdollFade>();
        EXPECT_NEAR(secondsUntilSheIsBack(), secondsAway[level].x, 0.2f);
        knockOut<RagdollShotFade>();
        EXPECT_NEAR(secondsUntilSheIsBack(), secondsAway[level].y, 0.2f);
    }
    EXPECT_FALSE(her.isKnockedOut());
    EXPECT_EQ(her.object().position(), start.position());
}

TEST_F(Respawn, ADeadlyFallLeavesOnlyTheFade) {
    const Material& look = knockOut<RagdollShotFade>().rend->material;
    play(1);
    // The fall cuts short both the ten seconds of lying and the time away: after 2.5 seconds alpha
    // is at half, and another 2.5 bring her back.
    respawn.playerFallDead = true;
    play(2.5f);
    EXPECT_EQ(look.shader, Shading::transparent);
    EXPECT_NEAR(look.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(secondsUntilSheIsBack(), 2.5f, 0.1f);
    EXPECT_FALSE(respawn.playerFallDead);
}

TEST_F(Respawn, SheGetsOverTheSpiderButNotOverTheTeddy) {
    her.navComponent = her.object().add<NavAgent>();
    her.morvidsVarSpeed = 7;
    her.playerHaveTeddy = true;
    // With spiderIsDead unset, noArrow gives the agent her speed of 7 and keeps the teddy flag;
    // once it is set, the call clears both flags.
    respawn.noArrow();
    EXPECT_TRUE(her.playerHaveTeddy);
    EXPECT_EQ(her.navComponent->speed, 7);
    her.spiderIsDead = true;
    respawn.noArrow();
    EXPECT_FALSE(her.playerHaveTeddy || her.spiderIsDead);
}

TEST_F(Respawn, AStandInTurnsIntoARagdollAfterFiveSeconds) {
    const Ref<spawnRagdoll> standIn = Object::create("StandIn", {}, at({3, 0, 0})).add<spawnRagdoll>();
    standIn->morvidRagdoll = Template("Ragdoll", [](Object) {});
    play(4.9f);
    EXPECT_FALSE(findNamed("Ragdoll(Clone)"));
    play(0.2f);
    EXPECT_FALSE(standIn);
    EXPECT_EQ(findNamed("Ragdoll(Clone)").position(), Vec3(3, 0, 0));
}

}  // namespace
}  // namespace game
