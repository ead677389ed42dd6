/*
 * Builds the niche with the cradle, the volume in front of it that receives the teddy, and the
 * apparition of Ombrelise that belongs to it. She is placed at the start but switched off, and
 * `teddyInVagga` gets her handle together with Morvid's, so that this one component can act on
 * both when the teddy is brought.
 */
#include "art/figures/ombrelise_figure.h"
#include "art/figures/snares.h"
#include "art/sounds/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/enemies/ombrelise.h"
#include "game/enemies/teddy.h"
#include "scenes/house/cast/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

using namespace game;

void addApparition(Object her) {
    // She is off before anything is added to her, so her voice, her motes and the trigger around
    // her wait until she is switched on.
    her.placeIn({}, at(plan::ombrelise.position, 130)).switchOff();
    const art::OmbreliseFigure figure = art::addOmbrelise(her, 0);
    her.add<animationSpeed>().ombrelise = her;
    addVoice(her, art::sounds::ghostWails(), false, 30);

    auto& visit = her.add<ombreliseAppear>();
    visit.fadeSpeed = 20;
    visit.ombreliseTexture = figure.gown;
    visit.ombreliseHairTexture = figure.veil;
    // At 12 a second, each living for 3 seconds, about 36 motes surround her at a time.
    visit.particleSys = her.addChild("Motes", at({0, 1.2f, 0}))
                            .add<Particles>(ParticleStyle{.perSecond = 12,
                                                          .lifeSeconds = 3,
                                                          .birthBox = {1.4f, 2, 1.4f},
                                                          .velocity = {0, 0.35f, 0},
                                                          .scatter = 0.12f,
                                                          .startSize = 0.1f,
                                                          .endSize = 0.03f,
                                                          .startColor = rgb(0xbfdcff, 0.8f),
                                                          .endColor = rgb(0xbfdcff, 0),
                                                          .glows = true});

    // An object of its own, so that the small sphere has its own script while that script still
    // points back to the whole apparition.
    const Object reach = her.addChild("WithinReach");
    reach.add<SphereCollider>(Vec3(0, 1.4f, 0), 0.6f).setTrigger();
    reach.add<deactivateOmbrelise>().ombrelise = her;
}

}  // namespace

void buildNursery(House& house) {
    const Cast& cast = house.cast;
    const Object niche = Object::create("CradleNiche", {}, plan::teddyPlace);
    niche.add<Renderer>(art::cradleNiche(), Mobility::fixed);
    // Two boxes stand in for the niche. This one covers the cradle from the floor to 0.8; the next
    // is a thin back wall from 0.8 to 3.2. Both end at -0.65 at the back, so they meet without a
    // gap.
    niche.add<BoxCollider>(Vec3(0, 0.4f, -0.05f), Vec3(2.4f, 0.8f, 1.2f));
    niche.add<BoxCollider>(Vec3(0, 2, -0.55f), Vec3(2.4f, 2.4f, 0.2f));
    // At 1.1 the light hangs in front of the cradle, whose box ends at 0.55, and so shines on the
    // side that the player sees.
    addLight({.position = plan::teddyPlace.point(0, 1.5f, 1.1f), .intensity = 0.8f, .range = 6});
    addApparition(cast.ombrelise);

    // Things are dropped at the player's feet, so the floor before the cradle counts too.
    cast.teddyPlace.placeIn({}, plan::teddyPlace).add<BoxCollider>(Vec3(0, 1.2f, 1), Vec3(3, 2.4f, 3.3f)).setTrigger();
    // The trigger just added runs from -0.65, level with the back of the niche, to 2.65 in front
    // of it, and is 3 wide.
    auto& place = cast.teddyPlace.add<teddyInVagga>();
    place.morvid = cast.morvid;
    // A marker that stays put, at the same pose where `buildMorvid` places her, because her own
    // position changes as she walks.
    place.MorvidStartPos = Object::create("MorvidHome", {}, plan::morvidStart);
    place.gameController = house.gameController;
    place.ombrelise = cast.ombrelise;
}

}  // namespace scenes
