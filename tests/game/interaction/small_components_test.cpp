/*
 * Checks small, separate components, a test to each: pushing and throwing bodies, the lagging
 * hand, moving water, random places, counters, a door button and a particle report. The fixture
 * supplies the player and the thing in view, while the component under test is made on the spot
 * and wired by hand. Tests then call a handler directly or let frames run, and read the resulting
 * state. Where one test has several stages, the later ones build on what the earlier ones left.
 */
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen_picture.h"
#include "engine/ui/screen_text.h"
#include "game/flow/messages.h"
#include "game/house/door_volumes.h"
#include "game/interaction/hand_test.h"
#include "game/interaction/looks.h"
#include "game/interaction/pushes.h"
#include "game/interaction/random_places.h"
#include "game/interaction/tallies.h"

namespace game {
namespace {

using SmallComponents = HandTest;

TEST_F(SmallComponents, ThePlayerShovesABodySidewaysButNotOneUnderfoot) {
    auto& body = lookAt("Untagged").add<RigidBody>();
    auto& push = player.add<pushRigidbody>();
    MoverHit hit{{inView, inView.get<Collider>()}};
    // The first direction points down by 0.6 and must leave the body at rest. The second points
    // down by only 0.28, so it pushes: 0.96 sideways becomes a speed of 1.92, and the downward
    // part is dropped.
    hit.moveDirection = {0.8f, -0.6f, 0};
    push.onMoverHit(hit);
    EXPECT_EQ(body.velocity(), Vec3(0));
    hit.moveDirection = {0.96f, -0.28f, 0};
    push.onMoverHit(hit);
    EXPECT_EQ(body.velocity(), Vec3(1.92f, 0, 0));
}

TEST_F(SmallComponents, AThrownBodyFliesAwayFromThePlayer) {
    // Gravity and damping are off so that the speed is still the one given by the throw when it is
    // read.
    auto& body = lookAt("Untagged", 1.5f).add<RigidBody>().setUsesGravity(false).setDamping(0, 0);
    inView.add<adForceToBody>();
    frames(2);
    EXPECT_NEAR(body.velocity().z, 20, 0.1f);
}

TEST_F(SmallComponents, TheHandKeepsItsPlaceAndLagsInTurning) {
    auto& sway = Object::create("Hand", {}, at({1, 0, 0})).add<handObjectMoves>();
    sway.goFollow = player;
    frames(1);
    // The player moves and turns 100 degrees between two frames. The hand keeps its world offset
    // of 1 along x, which the turn does not rotate, but has turned only 6 degrees.
    player.moveTo(at({0, 0, 4}, 100));
    frames(1);
    EXPECT_EQ(sway.object().position(), Vec3(1, 0, 4));
    EXPECT_NEAR(sway.object().angles().y, 6, 0.01f);
}

TEST_F(SmallComponents, StillWaterSwaysAndRunningWaterWraps) {
    auto& water = make<WaterMovement>();
    water.waterSurface = make<Renderer>();
    water.pipeWater = make<Renderer>();
    play(7.5f);
    EXPECT_NEAR(water.waterSurface->material.textureOffset.x, 0.025f, 1e-3f);
    EXPECT_LT(glm::distance(water.pipeWater->material.textureOffset, Vec2(0.5f, 0.75f)), 0.03f);
}

TEST_F(SmallComponents, ARandomPlaceIsAnyOneOfThem) {
    std::array<int, 4> drawn{};
    for (int game = 0; game < 40; ++game) {
        auto& choice = make<RandomDunkPlace>();
        for (Wire<>& place : choice.dunkPlace) blank(place);
        // The number counts from 1 and the array from 0, hence i + 1. With even odds, the chance
        // that 40 draws miss one of the four places is about 4 in 100,000.
        frames(1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(choice.dunkPlace[i].isOn(), i + 1 == choice.number);
        ++drawn.at(choice.number - 1);
    }
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 0), 0);
}

TEST_F(SmallComponents, TheEighthBookShowsTheSign) {
    auto& count = make<CountBooks>();
    count.bookText = make<ScreenText>();
    count.allaBooksSkylt = idle<TextInactivate>().object().switchOff();
    count.books = 7;
    frames(1);
    EXPECT_EQ(count.bookText->text(), "7 / 8");
    EXPECT_FALSE(count.allaBooksSkylt.isOn());
    count.countUpBooks();
    frames(1);
    EXPECT_TRUE(count.allaBooksSkylt.isOn() && count.allaBooksSkylt->travelDown);
}

TEST_F(SmallComponents, TwoThingsShareTheScreenAndABoardedDoorIsFreedOnce) {
    auto& tally = make<haveObjects>();
    tally.handleBild = make<ScreenPicture>();
    tally.plankaDoorHolder = Object::create("Door");
    tally.handleOK = tally.brakedPlanka1 = true;
    frames(1);
    EXPECT_TRUE(tally.handleBild.position().x == 0.5f && tally.plankaDoorHolder.hasTag("Untagged"));
    tally.ironKlumpOK = tally.brakedPlanka2 = true;
    frames(1);
    EXPECT_TRUE(tally.handleBild.position().x == 0.56f && tally.plankaDoorHolder.hasTag("doorClosed"));
    // The tag is changed by hand after the door was freed. Another frame with both planks still
    // broken must not write doorClosed over it, or an open door would be shut again.
    tally.plankaDoorHolder.setTag("doorOpen");
    frames(1);
    EXPECT_EQ(tally.plankaDoorHolder.tag(), "doorOpen");
}

TEST_F(SmallComponents, AButtonIsOfferedAtADoorOpenerUntilTheViewMeetsSomethingPlain) {
    auto& eye = make<SeeDooropener>();
    eye.yellowRay1 = player;
    blank(eye.hitDoorButton);
    // The order matters: golv comes right after the opener to show that the button stays on, and
    // the untagged thing then takes it away.
    for (const std::string_view tag : {"dooropener", "golv", "Untagged"}) {
        lookAt(tag);
        frames(1);
        EXPECT_EQ(eye.hitDoorButton.isOn(), tag != "Untagged") << tag;
    }
}

TEST_F(SmallComponents, ParticlesReportOnlyAVase) {
    const Object emitter = Object::create("Emitter");
    emitter.add<Particles>(ParticleStyle{.perSecond = 10, .lifeSeconds = 1, .velocity = {0, 0, 8}});
    emitter.add<particleCollider>();
    // The log keeps growing, so golv has to come first: after the vase has been reported the count
    // could no longer be zero.
    for (const std::string_view tag : {"golv", "vas"}) {
        lookAt(tag);
        play(1);
        EXPECT_EQ(timesLogged("Hit Morvid") > 0, tag == "vas") << tag;
    }
}

}  // namespace
}  // namespace game
