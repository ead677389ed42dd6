/*
 * Brings the farmhand and the bats into the tunnels under the house. `addFarmhand` turns the bare
 * object from the cast into a pursuer with a body, senses and voices; `addFlock` makes bats that
 * wait switched off. `buildTunnelDwellers` then hands them to the volumes that set them off, and
 * gives the farmhand his round and his limits. It has to fit him out first, since it later fetches
 * his `AIfollow` and uses it without a check.
 */
#include "art/figures/farmhand_figure.h"
#include "art/figures/vermin.h"
#include "art/sounds/sounds.h"
#include "engine/animation/legs.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/enemies/pursuer.h"
#include "game/enemies/pursuer_parts.h"
#include "game/enemies/scares.h"
#include "game/enemies/waypoints.h"
#include "scenes/house/cast/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

using namespace game;

// Footsteps sound from the farmhand himself, but breath and scream hang from his head, so they
// move with it. Each has its own source, so a roar doesn't cut off the steps.
void addVoices(const art::FarmhandFigure& figure, AIfollow& mind) {
    mind.object().add<AudioSource>().loops = true;
    mind.maniacFootstepsWalk = art::sounds::farmhandWalks();
    mind.maniacFootstepsFollow = art::sounds::farmhandRuns();

    mind.breathSoundHolder = figure.head.addChild("Breath");
    addVoice(mind.breathSoundHolder, art::sounds::farmhandBreathes(), true, 18);
    auto& breath = mind.breathSoundHolder.add<maniacBreath>();
    breath.breathSlow = art::sounds::farmhandBreathes();
    breath.breathFast = art::sounds::farmhandPants();
    breath.hurt = breath.freezed = art::sounds::farmhandGroans();

    mind.screamSoundHolder = figure.head.addChild("Scream");
    mind.screamSoundHolder.add<AudioSource>();
    auto& scream = mind.screamSoundHolder.add<maniacScream>();
    scream.seePlayerSound = scream.scream = art::sounds::farmhandRoars();
    scream.hitSword = art::sounds::chop();
}

void addFarmhand(Object him) {
    him.placeIn({}, plan::secondPursuerStart).setTag("Maniac").switchOff();
    auto& agent = him.add<NavAgent>();
    agent.hasKeys = true;  // To the old doors.
    agent.speed = 3.8f;
    agent.stoppingDistance = 2;
    // Not solid: he frightens, but he never pins the player against a wall.
    him.add<CapsuleCollider>(Vec3(0, 1.7f, 0), 0.6f, 3.4f).setTrigger();

    const Object body = him.addChild("FarmhandFigure");
    const art::FarmhandFigure figure = art::addFarmhand(body);
    // Has to follow `art::addFarmhand`, which must leave a `Legs` on `body`: the result is used
    // unchecked. The legs watch the parent, because that is what the agent moves.
    body.get<Legs>()->agent = him;

    auto& mind = him.add<AIfollow>();
    mind.playerVisibleTimer = 10;
    mind.RobotRotatespeed = 6;
    mind.attackRange = 5;  // He pulls up 4.5 short of the player.
    mind.animationHolder = body;
    mind.monsterHeadAnim = figure.sack;
    mind.maniacHandSmash = figure.tool;
    // Hung from the forearm, so the sphere follows the arm's swing. As a trigger it notices a
    // touch without pushing anything.
    mind.monsterHand = figure.right.forearm.add<SphereCollider>(Vec3(0, -0.75f, 0), 0.2f).setTrigger();
    figure.tool.add<ManiacArmSmash>();
    // The two rays start at different heights, 1.4 and 3, on a capsule 3.4 tall.
    mind.yellowRay1 = him.addChild("SightRay", at({0, 1.4f, 0}));
    mind.yellowRay2 = him.addChild("DoorRay", at({0, 3, 0}));
    mind.yellowRayLenght = 20;
    addVoices(figure, mind);
}

/// A flock that flies along `pose`'s forward axis whenever it is switched on.
Object addFlock(const Pose& pose) {
    // The caller gets the bats, not the roost. The roost stays on and keeps the pose and the
    // script, while switching on the child is what starts the flight.
    const Object roost = Object::create("Roost", {}, pose), bats = roost.addChild("Bats").switchOff();
    art::addBats(bats);
    addVoice(bats, art::sounds::batsScatter(), false, 30);
    roost.add<destroyBats>().bats = bats;
    return bats;
}

/// A slice across a room, `depth` thick, at a world z.
Bounds slice(const plan::Room& room, float z, float depth = 0.6f) {
    // `z` is the middle of the slice: 3.6 with the usual depth gives 3.3 to 3.9, over the room's
    // full width and height.
    return {room.point(room.westX(), z - depth / 2), room.point(room.eastX(), z + depth / 2, room.height)};
}

}  // namespace

void buildTunnelDwellers(House& house) {
    const Object him = house.cast.pursuer;
    addFarmhand(him);
    addOneShot(him, {slice(plan::northTunnel, 3.6f), slice(plan::shedFoot, -8)});
    // This slice covers 2.7 to 3.3 and the farmhand's begins at 3.3, so whoever comes from the
    // lower z meets the bats first.
    addOneShot(addFlock(at(plan::bats.position + Vec3(0, 0, -0.2f))), {slice(plan::northTunnel, 3)});

    const plan::Room &crypt = plan::crypt, &east = plan::eastTunnel;
    auto& startle =
        makeVolume("BatsTrigger", {crypt.point(crypt.westX(), -10), crypt.point(5.5f, -4.5f, 4)}).add<batsTrigger>();
    startle.NOS = him;
    startle.bats = addFlock(at(crypt.point(-1.5f, -9)));
    // The second flock waits behind two switches: its volume is itself off, and is held by the
    // first scare as `nextTrigger`. The bats roost 4 beyond the strip and face west, towards
    // whoever crosses it.
    startle.nextTrigger = addOneShot(addFlock(at(east.point(17, -4.75f), plan::west)),
                                     {{east.point(12, east.southZ()), east.point(13, east.northZ(), 4)}})
                              .switchOff();

    // He has the run of the cellar and the yard, but the house is hers: his waypoints keep him from its thresholds.
    const Object home = Object::create("FarmhandHome", {}, plan::secondPursuerStart);
    auto& mind = *him.get<AIfollow>();
    // Runs over the plan's round, so `nav` needs at least as many slots as `farmhandRound` has
    // points.
    for (std::size_t i = 0; i < plan::farmhandRound.size(); ++i)
        mind.nav[i] = Object::create("Farmhand" + game::waypointName(i), {}, at(plan::farmhandRound[i]));
    // The box around this point is built along the world's axes, 2.4 in x and 0.8 in z, so it
    // suits a door whose width runs along x.
    const Vec3 doorstep = plan::yardDoor.point(0, 0, -0.6f);
    for (const Bounds& threshold :
         {slice(plan::cellarFoot, 17), Bounds{doorstep - Vec3(1.2f, 0, 0.4f), doorstep + Vec3(1.2f, 4, 0.4f)}}) {
        auto& limit = makeVolume("FarmhandLimit", threshold).add<teleportAwayTrigger>();
        // Both limits send him to `home`, which has the pose he was first given.
        limit.NOS = him;
        limit.teleportPointNOS = home;
    }
}

}  // namespace scenes
