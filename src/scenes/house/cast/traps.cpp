/*
 * Sets up the house's hazards: the watched cell with its alarm, the bear trap, and the sauna with
 * its steam. Most objects come ready as handles in `house.cast`; the builders place them, add
 * colliders, sounds and scripts, and then link the scripts by assigning handles. Because a handle
 * is valid before its object is fitted out, `buildCell` can give `cellFront` to the camera's
 * script before it makes that volume. What reacts to the player is mostly a volume, and many of
 * the objects it governs start switched off.
 */
#include "art/figures/snares.h"
#include "art/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/enemies/alarm_lamp.h"
#include "game/enemies/bear_trap.h"
#include "game/enemies/cell_camera.h"
#include "game/enemies/sauna.h"
#include "game/enemies/senses.h"
#include "game/enemies/trap_release.h"
#include "scenes/house/cast/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

using namespace game;

// The working and the broken camera share one pose on the wall, and the broken one starts switched
// off, so swapping them is a matter of two switches. If one is moved without the other, the camera
// will jump when it breaks.
void addCameraAndLamp(const Cast& cast) {
    constexpr float towardsCage = 48;
    cast.cellCamera.placeIn({}, plan::cellCamera.onWall()).setTag("camera");
    cast.cellCamera.add<Renderer>(art::watchCamera(towardsCage, false));
    // Centre 0.55 and depth 1.1 make the box run from 0 to 1.1 in z, so it begins at the wall's
    // plane. It is kept out of the navigation bake, so the floor below stays walkable.
    cast.cellCamera.add<BoxCollider>(Vec3(0, 0.15f, 0.55f), Vec3(0.9f, 0.7f, 1.1f)).setNavBake(NavBake::never);
    cast.brokenCellCamera.placeIn({}, plan::cellCamera.onWall()).switchOff();
    cast.brokenCellCamera.add<Renderer>(art::watchCamera(towardsCage, true));

    // The fitting is an object of its own because it is fixed; the bulb at the same pose carries
    // the blinking script, with a lit and a dark look to change between.
    Object::create("AlarmLampFitting", {}, plan::alarmLamp.onWall())
        .add<Renderer>(art::alarmLampFitting(), Mobility::fixed);
    cast.alarmLamp.placeIn({}, plan::alarmLamp.onWall()).add<Renderer>(art::alarmLampBulb());
    cast.alarmLamp.add<AudioSource>();
    auto& lamp = cast.alarmLamp.add<camLampBlink>();
    lamp.red = art::lampLit();
    lamp.grey = art::lampDark();
    lamp.pipljud = art::sounds::alarmBeep();
}

}  // namespace

// The function copies the two handles it needs instead of keeping a reference to `house`, so the
// template can be used long after this call has returned. It builds one whole trap on the `root`
// it is given.
Template bearTrapTemplate(const House& house) {
    return {"Beartrap", [marker = house.cast.noiseMarker, her = house.cast.morvidCollider](Object root) {
                root.setTag("beartrap").setLayer(layerSheSeesThrough);
                art::addBearTrap(root);
                root.add<RigidBody>(8.0f).setDamping(0.3f, 0.9f);
                // Wide and flat: the player walks onto it, and can still look at it from there.
                auto& plate = root.add<BoxCollider>(Vec3(0, 0.05f, 0), Vec3(1.5f, 0.1f, 1.5f));
                // Looked up each time a trap is built, and skipped if `her` has no collider then.
                // The exemption covers the solid plate alone, not the two triggers, which are
                // separate colliders.
                if (auto* herLegs = her.get<Collider>()) ignoreCollisions(plate, *herLegs);
                // The jaws' zone reaches 0.4 from the centre and up to 0.35, inside a plate that
                // reaches 0.75 and is 0.1 high. Someone can therefore stand on the plate's rim
                // without being in the zone.
                root.add<BoxCollider>(Vec3(0, 0.15f, 0), Vec3(0.8f, 0.4f, 0.8f)).setTrigger();
                root.add<AudioSource>();
                auto& trap = root.add<BearTrap>();
                trap.spawnObject = marker;
                trap.ObjectLjud = art::sounds::trapSnaps();
                trap.BeartrapOnFloor = art::sounds::heavyMetalFalls();

                const Object surround = root.addChild("TrapSurround");
                // Reaches 1.3 from the centre, 0.55 past the plate's edge, so a player coming near
                // enters this zone before the inner one. It is a child so that its trigger is kept
                // apart from the trap's own.
                surround.add<BoxCollider>(Vec3(0, 0.15f, 0), Vec3(2.6f, 0.3f, 2.6f)).setTrigger();
                surround.add<TrapSurround>().trap = trap;
            }};
}

// Two scripts work as a pair: one under the player's ray, which finds the trap, and one on the HUD
// button. Each holds the other's object, and both hold the same `trapBar`.
void buildTraps(House& house) {
    const Hud& hud = house.hud;
    const Object watcher = house.player.ray.addChild("SeeBearTrap");
    watcher.add<AudioSource>().positional = false;
    auto& view = watcher.add<seeBearTrap>();
    view.button = hud.trapButton;
    view.removeBar = hud.trapBar;
    view.SeeRay = house.player.ray;
    view.player = house.player.body;
    view.joystick = hud.joystickParent;
    view.crawlButton = hud.crouchParent;
    view.allBedButtons = hud.allBedButtons;
    view.removeBeartrapSound = art::sounds::trapPried();

    auto& button = hud.trapButton.add<removeBeartrap>();
    button.removeBar = hud.trapBar;
    button.rayHolder = watcher;
}

void buildCell(House& house) {
    const Cast& cast = house.cast;
    const plan::Room& cell = plan::cell;
    addCameraAndLamp(cast);

    // The four noises hang at one point under this parent. The camera's script gets them one by
    // one, while the script in front of the cage gets the parent and so reaches them together.
    const Object noises = Object::create("AlarmNoises");
    const auto noise = [&] {
        return cast.fallingNoise.place(noises, at(cell.point(12.5f, plan::cageZ + 0.6f, 0.5f))).switchOff();
    };

    // It starts far enough in for the door to close behind the player.
    makeVolume(cast.cellCameraView, {cell.inside().min, cell.point(cell.eastX(), plan::cageZ - 3, 4)});
    auto& camera = cast.cellCameraView.add<cameraSeeTrigger>();
    camera.noiceObject1 = noise();
    camera.noiceObject2 = noise();
    camera.noiceObject3 = noise();
    camera.noiceObject4 = noise();
    camera.Morvid = cast.morvid;
    camera.player = house.player.body;
    camera.doorTrigger = cast.cellFront;
    camera.planka1 = house.items.atticPlanks[0];
    camera.planka2 = house.items.atticPlanks[1];
    camera.planka3 = house.items.atticPlanks[2];
    camera.cameraAlarm = cast.alarmLamp;
    camera.prisonDoor = house.mechanisms.cageDoor;

    // Lies from 1 to 3 past `cageZ`, while the camera's volume ends 3 short of it. The gap of 4
    // keeps one step from touching both.
    makeVolume(cast.cellFront,
               {cell.point(cell.westX(), plan::cageZ + 1), cell.point(cell.eastX(), plan::cageZ + 3, 4)});
    // Starts switched off, so walking here does nothing until it is switched on; the camera's
    // script holds it as `doorTrigger`.
    auto& front = cast.cellFront.switchOff().add<morvidClosePrisondoor>();
    front.morvid = cast.morvid;
    front.noiceObjects = noises;
    front.camSound = cast.alarmLamp;

    // The fallen door takes the front volume with it, so it is this one that ends the player's hiding.
    makeVolume("InsideCage", plan::cage.bounds()).add<closePrisonDoorSimple>().morvid = cast.morvid;
}

void buildSaunaVolumes(House& house) {
    const plan::Room &sauna = plan::sauna, &outside = plan::boilerRoom;
    // Whoever touches it is clear of the door.
    makeVolume("BastuTrigger", {sauna.inside().min, sauna.point(sauna.eastX(), sauna.northZ() - 1, 4)})
        .add<BastuTrigger>()
        .morvid = house.cast.morvid;

    // The steam has two switches: this holder is off, and the emitter inside it has `emitting`
    // false. Both must be turned before a puff appears. At 7 a second, living 4 seconds each,
    // about 28 then hang in the air.
    const Object steam = house.cast.saunaSteam.switchOff();
    house.cast.saunaSteamEmitter.placeIn(steam, at(plan::saunaStove.top()))
        .add<Particles>(ParticleStyle{.perSecond = 7,
                                      .lifeSeconds = 4,
                                      .birthBox = {1, 0.2f, 1},
                                      .velocity = {0.7f, 0.8f, -0.5f},
                                      .scatter = 0.5f,
                                      .drag = 0.2f,
                                      .startSize = 0.7f,
                                      .endSize = 2.8f,
                                      .startColor = {1, 1, 1, 0.4f}})
        .emitting = false;
    const auto band = [&](float fromZ, float toZ) {
        return Bounds{outside.point(outside.westX(), fromZ), outside.point(outside.eastX(), toZ, 4)};
    };
    // The bands end at 19 and begin again at 22. In between neither volume is touched, so a player
    // who turns back at 20 leaves the steam as it was, and it can't flicker at a single border.
    makeVolume("SteamOn", band(outside.southZ(), 19)).add<TriggerBastuOn>().bastuSteam = steam;
    makeVolume("SteamOff", band(22, outside.northZ())).add<TriggerBastuOff>().bastuSteam = steam;
}

}  // namespace scenes
