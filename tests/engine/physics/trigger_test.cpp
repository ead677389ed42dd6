/*
 * Records what trigger volumes report as things move, appear and vanish. A Witness appends "+name"
 * on entry and "-name" on leaving, so comparing the whole story also checks the order and that
 * nothing came twice. Contacts are found as the world advances, so each change is followed by
 * frames or play before the story is read.
 */
#include "physics_test.h"

namespace {

using namespace engine;

struct Witness : Behaviour {
    void onTriggerEnter(const Contact& other) override {
        story += "+" + std::string(other.name());
        // Switches the volume off in the middle of a report, while further contacts may still be
        // waiting.
        if (leavesOnEntry) object().switchOff();
    }
    void onTriggerStay(const Contact&) override { ++stays; }
    void onTriggerLeave(const Contact& other) override { story += "-" + std::string(other.name()); }

    std::string story;
    int stays = 0;
    bool leavesOnEntry = false;
};

class TriggerTest : public PhysicsTest {
protected:
    static Witness& volume(Vec3 center, Vec3 size, std::string_view name = "Zone") {
        Object object = block(center, size, name);
        object.get<Collider>()->setTrigger();
        return object.add<Witness>();
    }
};

TEST_F(TriggerTest, BothSidesHearOfWhatMovesAndNothingOfWhatStands) {
    // The two volumes touch at x = 1, yet neither story may name the other, as both stand still.
    Witness &zone = volume({0, 0.5f, 0}, Vec3(2)), &next = volume({2, 0.5f, 0}, Vec3(2), "Next");
    Object car = block({-5, 1, 0}, Vec3(0.5f), "Car");
    Witness& driver = car.add<Witness>();
    frames(2);
    car.setPosition({0, 1, 0});
    frames(5);
    car.setPosition({2, 1, 0});
    frames(1);
    EXPECT_EQ(zone.story, "+Car-Car");
    // Five frames inside give five stays, so the frame of entry counts as a stay too.
    EXPECT_EQ(zone.stays, 5);
    EXPECT_EQ(next.story, "+Car");
    // One move leaves the first volume and enters the second, and the leave has to come first.
    EXPECT_EQ(driver.story, "+Zone-Zone+Next");
}

TEST_F(TriggerTest, ShapesCountAndNotTheirBounds) {
    Witness& zone = volume({0, 3, 0}, {4, 1, 0.2f});
    zone.object().setAngles({0, 45, 0});
    // Turned by 45 degrees, the thin volume runs through 1, -1 and -1, 1 in x and z. Its bounds
    // reach almost 1.5 each way and cover this block, but its shape is well clear of it.
    block({1, 3, 1}, Vec3(0.5f)).add<RigidBody>().setKinematic(true);
    frames(2);
    EXPECT_EQ(zone.story, "");
}

TEST_F(TriggerTest, AFallingVolumeMeetsOtherVolumesAndTheFloorButNotItsOwnBody) {
    volume({0, 2, 0}, {3, 0.1f, 3});
    Object piece = crate({0, 4, 0}).object();
    Witness& noise = volume({0, 4, 0}, Vec3(0.5f), "Noise");
    noise.object().setParent(piece);
    play(3);
    // The volume fills the same space as the crate that carries it, so a missing exception for its
    // own body would show as "+Crate". It comes to rest on the floor, hence no "-Floor".
    EXPECT_EQ(noise.story, "+Zone-Zone+Floor");
}

TEST_F(TriggerTest, SwitchingOffSendsNoLeaveAndSwitchingOnAFreshEnter) {
    Witness& zone = volume({0, 2, 0}, Vec3(3));
    Object player = Object::create("Player", {}, {{0, 2, 0}});
    player.add<CapsuleMover>();
    frames(2);
    player.switchOff();
    frames(2);
    EXPECT_EQ(zone.stays, 2);
    player.switchOn();
    frames(1);
    // Off and on again between two frames still counts as a fresh entry, the third in the story.
    // Destroying the player adds nothing.
    zone.own<Collider>()->setEnabled(false);
    zone.own<Collider>()->setEnabled(true);
    frames(1);
    player.destroy();
    frames(3);
    EXPECT_EQ(zone.story, "+Player+Player+Player");
}

TEST_F(TriggerTest, AVolumeThatSwitchesItselfOffHearsOfTheOldestOnly) {
    Witness& zone = volume({0, 2, 0}, Vec3(3));
    zone.leavesOnEntry = true;
    for (const char* name : {"First", "Second"}) block({0, 2, 0}, Vec3(1), name).add<RigidBody>().setKinematic(true);
    frames(2);
    EXPECT_EQ(zone.story, "+First");
}

TEST_F(TriggerTest, ADartSkipsNoThinVolume) {
    for (int i = 0; i < 6; ++i) {
        // Each volume is 0.1 further off than the last, so the darts reach them at different
        // points of a step. In 0.3 s a dart flies 9, well past the furthest at 4.5.
        Witness& target = volume({3 * i, 3, 4 + 0.1f * float(i)}, {2, 2, 0.05f});
        crate({3 * i, 3, 0}, Vec3(0.08f)).setVelocity({0, 0, 30});
        play(0.3f);
        EXPECT_EQ(target.story, "+Crate-Crate") << i;
    }
}

}  // namespace
