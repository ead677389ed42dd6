#include "art/items/items.h"
#include "art/sounds/sounds.h"
#include "engine/render/particles.h"
#include "game/enemies/knockouts.h"
#include "game/enemies/noise_makers.h"
#include "game/enemies/teddy.h"
#include "scenes/house/items/builders.h"

namespace scenes {
namespace {

using namespace game;
using namespace props;

// A thumb must be able to aim at the smallest key. What can tumble is kept thinner, or it would hover when upside down.
const Vec3 smallestAtRest{0.7f, 0.26f, 0.5f}, smallestLoose{0.6f, 0.12f, 0.45f};

void addExplosion(Object can) {
    constexpr float blastRadius = 4.5f;
    const Object blast = can.addChild("Explosion").switchOff();
    blast.add<SphereCollider>(Vec3(0, 0.5f, 0), blastRadius).setTrigger();
    blast.add<explodeTrigger>();
    auto& bang = blast.add<AudioSource>();
    bang.clip = art::sounds::explosion();
    bang.playsWhenSwitchedOn = true;
    bang.fullVolumeWithin = 15;
    blast.add<Particles>(ParticleStyle{.perSecond = 0,
                                       .burst = 36,
                                       .lifeSeconds = 0.9f,
                                       .birthBox = Vec3(0.8f),
                                       .velocity = {0, 3, 0},
                                       .scatter = 8,
                                       .drag = 0.9f,
                                       .startSize = 1.2f,
                                       .endSize = 2.6f,
                                       .startColor = rgb(0xffc060, 0.9f),
                                       .endColor = rgb(0xb02808, 0),
                                       .glows = true});
    // The car still needs its fuel, so the can stays to be picked up, and must stay to be seen.
    blast.add<Renderer>(art::item::gasCan()).material.color = rgb(0x585050);

    auto& fuse = can.add<explode>();
    fuse.explosion = blast;
    fuse.parent = can;
}

void letThrough(Object item, Object player) {
    if (auto* capsule = player.get<Collider>()) ignoreCollisions(*item.get<Collider>(), *capsule);
}

/// What an item has however it came to be in the world.
void shapeItem(Object root, Item item, Vec3 smallest, Object player) {
    const ItemLook look = lookOf(item);
    const Bounds bounds = look.mesh.data().bounds;
    const Vec3 size = glm::max(bounds.size(), smallest);
    root.add<Renderer>(look.mesh);
    if (look.grip == ItemLook::upright) root.add<ContactShadow>(bounds.size().x * 0.7f);
    makeTarget(root, kindOf(item).tag, {bounds.center().x, bounds.min.y + size.y / 2, bounds.center().z}, size);
    letThrough(root, player);
    if (item == Item::gasCan) addExplosion(root);
}

void buildLoose(Object root, Item item, Object player, Template marker) {
    const ItemLook look = lookOf(item);
    shapeItem(root, item, smallestLoose, player);
    root.add<RigidBody>(look.mass).setDamping(0.1f, 0.6f);
    switch (item) {
        case Item::teddy: addLandingVolume(root).add<teddyFalls>().ParentObject = root; break;
        case Item::dart: addNoise<arrowFalls>(root, look.landing, marker); break;
        default: addNoise<HandObjectFalls>(root, look.landing, marker);
    }
}

}  // namespace

std::vector<Template> Items::nameLooseItems() {
    std::vector<Template> templates;
    for (std::size_t i = 0; i < itemCount; ++i) templates.emplace_back(lookOf(Item(i)).name);
    return templates;
}

void defineLooseItems(const House& house) {
    for (std::size_t i = 0; i < itemCount; ++i)
        house.items.loose(Item(i)).define([i, player = house.player.body, marker = house.cast.noiseMarker](
                                              Object root) { buildLoose(root, Item(i), player, marker); });
}

Object layItem(const House& house, Item item, Object place, const Pose& pose) {
    const Object root = Object::create(lookOf(item).name, place, pose);
    shapeItem(root, item, smallestAtRest, house.player.body);
    root.get<Collider>()->setNavBake(NavBake::never);
    // A shot acts only on something with a body.
    if (item == Item::gasCan) root.add<RigidBody>().setKinematic(true);
    return root;
}

Template flyingDart(const House& house) {
    const auto build = [spent = house.items.loose(Item::dart), player = house.player.body,
                        marker = house.cast.noiseMarker](Object root) {
        part(root, "Model", at({0, -0.06f, 0}, -90), art::item::dart());
        makeTarget(root, kindOf(Item::dart).tag, Vec3(0), {0.26f, 0.16f, 0.76f});
        letThrough(root, player);
        root.add<RigidBody>(0.2f).setDamping(0, 0.6f);
        addNoise<arrowFalls>(root, lookOf(Item::dart).landing, marker);

        // Wider than a step's flight, so that she is hit even in the step in which the dart bounces off her.
        root.add<SphereCollider>(Vec3(0, 0, 0.2f), 0.65f).setTrigger();
        auto& hit = root.add<arrowHit>();
        hit.depth = 0.35f;
        hit.arrow = spent;
    };
    return {"FlyingDart", build};
}

}  // namespace scenes
