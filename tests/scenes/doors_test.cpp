/*
 * Checks in the real house that doors, wardrobes and planks work for Morvid and for the player.
 * Most tests place her or the player at a point measured from a doorway, play a leaf's clip by
 * name, let game time pass and look at positions and tags. Doors supplies the search for a
 * doorway's leaf and the run that lures her with a noise; tests that she could disturb switch her
 * off first.
 */
#include "engine/animation/animator.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/morvid.h"
#include "game/enemies/noise_marker.h"
#include "game/flow/house_reset.h"
#include "game/house/old_doors.h"
#include "game/house/openable.h"
#include "house_test.h"
#include "scenes/house/plan.h"

using namespace engine;
namespace plan = scenes::plan;

// Starts with 20 seconds of play in the loaded house and then switches the player off. A test that
// needs the player has to switch them on again.
class Doors : public HouseTest {
protected:
    Doors() {
        play(20);
        findNamed("Player").switchOff();
    }

    /// The doorways whose leaves the player and Morvid open alike.
    static std::vector<plan::Doorway> openableDoorways() {
        std::vector<plan::Doorway> doorways{plan::saunaDoor};
        doorways.insert(doorways.end(), plan::innerDoors.begin(), plan::innerDoors.end());
        doorways.insert(doorways.end(), plan::smallDoors.begin(), plan::smallDoors.end());
        return doorways;
    }

    // Finds the leaf by nearness, as the first openable root within 1.5 of the doorway's centre.
    // If there is none, the exception fails the test.
    game::Openable& leafIn(const plan::Doorway& doorway) {
        for (Object root : world.roots())
            if (root.get<game::Openable>() && glm::distance(root.position(), doorway.center()) < 1.5f)
                return *root.get<game::Openable>();
        throw std::logic_error("no leaf");
    }

    /// Whether a noise at `goal` brings her there from `start`.
    bool comes(Vec3 start, Vec3 goal) {
        morvid.setPosition(start);
        // The marker of an earlier run has to go first, and the frames let that take effect, so
        // that only the new marker bears the name.
        findNamed(game::marker::newest).destroy();
        frames(2);
        Object::create(game::marker::newest, {}, at(goal));
        morvid->morvidHearObject = true;
        // Clears what the previous run left in her search state, so that each run begins with
        // nothing but the noise just heard.
        morvid->MorvidSearching = morvid->startTimerSearch = false;
        morvid->safeTimer = morvid->timerSearch = 0;
        // Gives her at most 25 steps of half a second, 12.5 s in all, and stops early once she is
        // within 4.1 of the noise.
        for (int i = 0; i < 25 && glm::distance(morvid.position(), goal) > 4.1f; ++i) play(0.5f);
        return glm::distance(morvid.position(), goal) <= 4.1f;
    }

    Ref<game::EnemyAIMorvid> morvid = findNamed("MorvidParent");
};

// Every doorway gets twelve runs: two sides, three starting offsets, and the leaf shut or open.
TEST_F(Doors, MorvidGetsThroughEachFromAnyAngleShutOrOpen) {
    for (const plan::Doorway& doorway : openableDoorways()) {
        game::Openable& leaf = leafIn(doorway);
        for (float side : {-1.0f, 1.0f}) {
            for (float across : {-2.2f, 0.0f, 2.2f}) {
                for (bool open : {false, true}) {
                    Ref<Animator>(leaf.object())->play(open ? leaf.kind().openClip : leaf.kind().closeClip);
                    play(1.2f);
                    // The goal lies 5 beyond the doorway, so coming within 4.1 of it means
                    // standing at least 0.9 past the opening on the far side. She can't pass by
                    // stopping in front of the door.
                    const Vec3 start = doorway.point(across, 0, side * 1.2f), goal = doorway.point(0, 0, -side * 5);
                    EXPECT_TRUE(comes(start, goal))
                        << fmt::format("from ({}, {}, {}), {}: she stands at ({}, {})", start.x, start.y, start.z,
                                       open ? "open" : "shut", morvid.position().x, morvid.position().z);
                }
            }
        }
    }
}

TEST_F(Doors, MorvidTakesTheLongWayRoundOldDoors) {
    Ref<Animator>(findNamed("TunnelLock"))->play("TunnelLock");
    play(1);
    // The result is ignored, since she need not arrive in time. What counts is where she is by
    // then: on the detour, past the tunnel's mouth.
    comes(plan::northTunnel.middle(), plan::eastTunnel.middle());
    EXPECT_GT(morvid.position().z, plan::tunnelMouth.position.z);
}

TEST_F(Doors, OnlyALoweredBarBreaksWhenTheSaunaDoorOpens) {
    morvid.switchOff();
    const Ref<Animator> bar = findNamed("SaunaBar"), door = findNamed("SaunaDoor");
    const auto perform = [&](Ref<Animator> object, std::string_view clip) {
        object->play(clip);
        play(1.2f);
    };
    // With the bar still up, the door opens and shuts without harm to it. The bar is then lowered,
    // and rattling the locked door must leave it whole too; only the last opening may break it.
    perform(door, "InnerdoorOpen");
    perform(door, "InnerdoorClose");
    perform(bar, "BastuBomNer");
    perform(door, "InnerdoorLocked");
    EXPECT_NE(bar.tag(), "Untagged");
    perform(door, "InnerdoorOpen");
    play(10);
    // The reference turns false once its object has been destroyed.
    EXPECT_FALSE(bar);
}

/// The reset plays every closing clip, which throws whatever is shut open for a moment.
TEST_F(Doors, TheNightlyResetDisturbsNothing) {
    morvid.switchOff();
    std::vector<std::pair<Object, Vec3>> things;
    for (Object root : world.roots())
        root.forEachInTree([&](Object object) {
            if (object.isActive() && object.get<RigidBody>()) things.emplace_back(object, object.position());
        });
    // Guards against a pass with hardly anything collected to compare.
    ASSERT_GT(things.size(), 50u);

    // Positions are compared with those before the first night, so a small shift that adds up over
    // five resets is caught as well.
    for (int night = 0; night < 5; ++night) {
        findComponent<game::resetDay>()->resetDays();
        play(3);
    }
    for (const auto& [thing, place] : things) EXPECT_LT(glm::distance(thing.position(), place), 0.15f) << thing.name();
}

class Wardrobes : public Doors, public testing::WithParamInterface<std::size_t> {};

TEST_P(Wardrobes, MorvidOpensOneThatSheSawThePlayerHideIn) {
    const plan::Spot wardrobe =
        std::array{plan::bedroomWardrobe, plan::secondBedroomWardrobe, plan::guestRoomWardrobe}[GetParam()];
    Object player = morvid->Player.switchOn();
    player.setPosition(wardrobe.inFront(0.8f) + axis::up * 1.4f);
    // She stands 7 in front, facing the wardrobe with the player between, so that she begins to
    // follow before the player hides.
    morvid.setPosition(wardrobe.inFront(7));
    morvid.lookAt(wardrobe.position);
    for (int i = 0; i < 25 && !morvid->morvidIsFollow; ++i) frames(1);
    ASSERT_TRUE(morvid->morvidIsFollow);

    // Puts the player straight inside the wardrobe. She now has up to ten seconds to catch them
    // there.
    player.setPosition(wardrobe.point(0, 1.55f, 0));
    for (int i = 0; i < 100 && !morvid->playerGetCaught; ++i) play(0.1f);
    EXPECT_TRUE(morvid->playerGetCaught);
    play(0.6f);
    EXPECT_TRUE(findTagged("garde1Open"));
}
INSTANTIATE_TEST_SUITE_P(Each, Wardrobes, testing::Values(0, 1, 2));

TEST_F(Doors, MorvidKnocksTheAtticPlanksDownOnlyOnHerWayThrough) {
    const Object plank = findNamed("PlankaVind");
    // Start and goal lie on the same side of the gap, so she comes close without going through.
    // The planks must keep their tag even after nine more seconds.
    EXPECT_TRUE(comes(plan::eavesGap.point(0, 0, 8), plan::eavesGap.point(0, 0, 1.1f)));
    play(9);
    EXPECT_EQ(plank.tag(), "plankavind");
    // This goal lies on the other side. Only the changed tag matters, not whether she arrives.
    comes(plan::eavesGap.point(0, 0, 4), plan::eavesGap.point(0, 0, -5.5f));
    EXPECT_EQ(plank.tag(), "plankawalk");
}

/// A leaf that swings onto someone standing in its way pushes them aside: wherever it comes to rest, they can walk off.
/// That goes for one that shuts itself, too.
TEST_F(Doors, AnOpenedLeafNeverWedgesThePlayer) {
    morvid.switchOff();
    std::vector<plan::Doorway> doorways = openableDoorways();
    doorways.insert(doorways.end(), {plan::oldDoor, plan::leftOldDoor});
    Object player = morvid->Player;
    auto& mover = *player.get<CapsuleMover>();
    // The capsule's centre goes half its height plus 0.05 above the ground, so that the floor
    // itself doesn't count as an overlap below.
    const float lift = mover.height() / 2 + 0.05f;
    std::vector<Collider*> overlapped;

    for (const plan::Doorway& doorway : doorways) {
        Object leaf;
        for (Object root : world.roots())
            if ((root.get<game::Openable>() || root.get<game::OldDoor>()) &&
                glm::distance(root.position(), doorway.center()) < 1.5f)
                leaf = root;
        ASSERT_TRUE(leaf);
        // Climbs from the collider's object to its root, so that every part of the leaf counts as
        // the leaf.
        const auto isLeaf = [&](Collider* collider) {
            Object part = collider->object();
            while (part.parent()) part = part.parent();
            return part == leaf;
        };
        // Keeps the player out of the way while the leaf moves, then tries 25 by 25 spots around
        // the doorway, 0.25 apart, and switches the player off again for the next round.
        const auto restAndProbe = [&](float seconds, std::string_view how) {
            player.switchOff();
            play(seconds);
            player.switchOn();
            for (float across = -3; across <= 3; across += 0.25f) {
                for (float depth = -3; depth <= 3; depth += 0.25f) {
                    const Vec3 start = doorway.point(across, lift, depth);
                    overlapCapsule(start, mover.radius(), mover.height(), overlapped);
                    // Only spots touched by the leaf and nothing else are of interest. An empty
                    // one can't be wedged, and one that also touches a wall or furniture is not
                    // blamed on the leaf.
                    if (overlapped.empty() || !std::all_of(overlapped.begin(), overlapped.end(), isLeaf)) continue;
                    float farthest = 0;
                    // Tries eight directions, 45 degrees apart, each from the same start. Twenty
                    // moves of 0.1 could reach 2 units; getting 0.5 away in one direction is
                    // enough. The slight pull down in each move keeps the player on the ground.
                    for (int way = 0; way < 8 && farthest < 0.5f; ++way) {
                        player.setPosition(start);
                        const Vec3 step = euler(0, 45.0f * float(way), 0) * axis::forward * 0.1f;
                        for (int i = 0; i < 20; ++i) mover.move(step + axis::down * 0.05f);
                        farthest = std::max(farthest, glm::distance(player.position(), start));
                    }
                    EXPECT_GE(farthest, 0.5f) << fmt::format("{} {} leaves the player stuck at ({:.2f}, {:.2f})",
                                                             leaf.name(), how, start.x, start.z);
                }
            }
            player.switchOff();
        };

        const auto* old = leaf.get<game::OldDoor>();
        // Old doors carry their clip names themselves, while the other leaves get them from their
        // kind.
        Ref<Animator>(leaf)->play(old ? old->names().openClip : leafIn(doorway).kind().openClip);
        restAndProbe(2.5f, "opened");
        if (!old && leafIn(doorway).kind().has(game::OpenableKind::closesItself)) restAndProbe(4, "shut by itself");
    }
}
