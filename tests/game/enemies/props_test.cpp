/*
 * Checks props that answer a touch with a sound, a fall or both, and the rule that lays a ragdoll
 * to rest. Most tests report touches through enter and read whether a body is still kinematic,
 * which tells a piece that hangs from one that was let go. The ragdoll test uses no fixture and
 * steps a World of its own.
 */
#include "engine/physics/rigid_body.h"
#include "game/enemies/knockouts.h"
#include "game/enemies/loose_props.h"
#include "game/enemies/trap_release.h"
#include "game/flow/ragdolls.h"
#include "hunt_test.h"
#include "support/fingers.h"

namespace {

class Props : public HuntTest {
protected:
    Props() { her.setEnabled(false); }

    // A kinematic body is not moved by gravity or contacts, so the piece stays up until some
    // component turns that off.
    static RigidBody& perched(std::string_view name) {
        const Object piece = Object::create(name);
        piece.add<AudioSource>();
        piece.add<SphereCollider>();
        return piece.add<RigidBody>().setKinematic(true);
    }

    // The member pointer gives both the type of the prop and the field for its sound, so a row of
    // the table needs no template argument.
    template <class Prop>
    Prop& sounding(Sound Prop::*field) {
        auto& prop = perched("Prop").object().template add<Prop>();
        prop.*field = sound("thud");
        return prop;
    }
};

TEST_F(Props, EachAnswersItsOwnTagAndSheHearsNone) {
    const struct {
        Behaviour& prop;
        const char* tag;
        // With 2 each touch is heard, with 1 the second is silent, and with 0 no thud comes at
        // all.
        long soundsOfTwoTouches;
        bool drops;
    } props[] = {{sounding(&boxFall::boxLjud), "Terrain", 2, false},
                 {sounding(&onlySound::ObjectLjud), "golv", 2, false},
                 {sounding(&ragdollFallSound::ObjectLjud), "golv", 2, false},
                 {sounding(&disableKinematic::sound), "Player", 1, true},
                 {perched("Picture").object().add<rivNerTavla>(), "arrow", 0, true}};
    for (const auto& each : props) {
        SCOPED_TRACE(each.tag);
        soundsPlayed.clear();
        enter(each.prop, body);
        // The touch with the wrong tag comes first, while the prop is fresh, so this also shows
        // that it starts out perched.
        EXPECT_TRUE(soundsPlayed.empty() && each.prop.own<RigidBody>()->isKinematic());
        for (int touch = 0; touch < 2; ++touch) enter(each.prop, tagged(each.tag));
        EXPECT_EQ(timesPlayed("thud"), each.soundsOfTwoTouches);
        EXPECT_EQ(each.prop.own<RigidBody>()->isKinematic(), !each.drops);
    }
    // One check after the loop is enough, since nothing in the loop lowers the flag: a single prop
    // that raised it would show here.
    EXPECT_FALSE(her.morvidHearObject);
}

TEST_F(Props, SheKnocksDownOnlyThePlanksThatAreStillThere) {
    // Held by a Ref because the component is expected to be gone a frame after she passes; the Ref
    // then tests false.
    const Ref<stopMorvid> gap = make<stopMorvid>();
    gap->planka1 = perched("PlankaVind");
    gap->planka2 = perched("PlankaVind2").object().switchOff();
    gap->planka3 = perched("PlankaVind3");
    gap->taBortPlanka = sound("crack");
    enter(*gap, player);
    EXPECT_TRUE(gap->planka1->isKinematic());
    enter(*gap, body);
    EXPECT_TRUE(!gap->planka1->isKinematic() && gap->planka3.hasTag("plankawalk") && gap->planka2->isKinematic());
    // Two of the three planks are switched on, hence two cracks. The one that is off keeps its
    // kinematic body.
    EXPECT_EQ(timesPlayed("crack"), 2);
    frames(1);
    EXPECT_FALSE(gap);
}

TEST_F(Props, ThePictureOfATrapSnapsOnce) {
    auto& trap = make<clickBeartrapMenu>();
    trap.object().add<ScreenPicture>().setPixelRect({0, 0, 100, 100});
    trap.beartrapOpen = Object::create("Open");
    trap.beartrapClose = Object::create("Shut").switchOff();
    trap.SoundHolder = make<ButtonClicks>();
    trap.SoundHolder->bearTrap = sound("snap");
    // The second tap must change nothing: the pictures stay swapped and no second snap is heard.
    for (int tap = 0; tap < 2; ++tap) tapOn(trap.object());
    EXPECT_TRUE(trap.beartrapClose.isOn() && !trap.beartrapOpen.isOn());
    EXPECT_EQ(timesPlayed("snap"), 1);
}

}  // namespace

TEST(RagdollRest, LaysStillABodyThatTremblesWhereItIsButNotOneThatGoesSomewhere) {
    const struct {
        const char* what;
        float speed;
        bool sways;
        bool isLaidStill;
    } cases[] = {{"trembling in place", 1, true, true}, {"sliding away", 1, false, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        World world;
        const Object ragdoll = Object::create("MorvidRagdoll(Clone)");
        ragdoll.add<RagdollRest>();
        const Object part = Object::create("Head", ragdoll);
        part.add<SphereCollider>();
        auto& body = part.add<RigidBody>().setUsesGravity(false);
        // 100 frames of 0.02 make 2 seconds. At speed 1 the swaying part goes 0.02 forth and back
        // and stays where it is, while the sliding one travels about 2 units.
        for (int frame = 0; frame < 100; ++frame) {
            // Written anew before each frame, so the part cannot come to rest by slowing down; it
            // has to be laid still.
            body.setVelocity(Vec3(each.sways && frame % 2 ? -each.speed : each.speed, 0, 0));
            world.frame(0.02f);
        }
        EXPECT_EQ(body.isKinematic(), each.isLaidStill);
        if (each.isLaidStill) {
            // The loop sets a speed before the last frame too, so a zero here is not left over
            // from the start.
            EXPECT_EQ(body.velocity(), Vec3(0));
        }
    }
}
