/*
 * Builds two wall boxes, one indoors and one outdoors, each closed by a plate that screws hold in
 * place. The plate's script gets references to its screws, two indoors and four outdoors, and each
 * screw has its own tag and a clip that turns it out. The plates start out kinematic, so they stay
 * up until something releases them.
 */
#include "game/house/screw_plates.h"

#include "art/mechanisms/fittings.h"
#include "engine/physics/rigid_body.h"
#include "scenes/house/mechanisms/builders.h"

namespace scenes::mechanisms {

namespace {

/// A box on the wall, with `plate` over its front.
Object coveredBox(const plan::Spot& spot, Object plate) {
    Object box = fixture("WallBox", spot, art::wallBox(spot.size), art::wallBoxHollow(spot.size).walls());
    plate.placeIn(box, at({0, spot.size.y / 2, spot.size.z / 2 + 0.05f}));
    plate.add<Renderer>(art::coverPlate(Vec2(spot.size)));
    // The slab's shape makes a released plate fall forward, away from the wall.
    plate.add<MeshCollider>(topplingSlab(Vec3(0), {spot.size.x, spot.size.y, 0.08f}));
    plate.add<RigidBody>(2.0f).setKinematic(true);
    return box;
}

/// `corner` runs from -1 to 1 across and up the plate.
Object screw(Object box, const plan::Spot& spot, Vec2 corner, std::string_view tag, std::string clip) {
    // Screws sit 0.2 in from the plate's edges. On a plate 1 by 1, corner {1, 1} lands at (0.3,
    // 0.8), measured from the middle of the bottom edge.
    const Vec2 place = corner * (Vec2(spot.size) / 2.0f - 0.2f) + Vec2(0, spot.size.y / 2);
    // The roll differs from corner to corner (70, -30, 30 and -70 degrees outdoors), so the slots
    // do not line up.
    const Pose pose = at({place, spot.size.z / 2 + 0.08f}, Vec3(0, 0, 50 * corner.x + 20 * corner.y));
    // A child of the box and not of the plate, so a falling plate does not carry it along.
    Object screw = part(box, "Screw", pose, art::slottedScrew()).setTag(tag);
    screw.add<BoxCollider>(Vec3(0, 0, 0.06f), Vec3(0.38f, 0.38f, 0.08f));
    // Two and a half turns in 0.75 seconds, while the screw comes out by 0.22.
    screw.add<Animator>().addClip(swing(clip, {0, 0, -900}, 0.75f).move("", {{0, Vec3(0)}, {0.75f, {0, 0, 0.22f}}}));
    return screw;
}

}  // namespace

void buildScrewPlates(House& house) {
    const Mechanisms& own = house.mechanisms;

    const plan::Spot& indoors = plan::insideScrewPlate;
    Object box = coveredBox(indoors, own.screwPlate);
    own.behindScrewPlate.placeIn(box, at(art::wallBoxHollow(indoors.size).floor()));
    auto& inner = own.screwPlate.add<game::skruvplatta>();
    inner.Screw1 = screw(box, indoors, {1, 0}, "screw1", "Screw1Open");
    inner.Screw2 = screw(box, indoors, {-1, 0}, "screw2", "Screw2Open");

    const plan::Spot& outdoors = plan::outsideScrewPlate;
    box = coveredBox(outdoors, own.screwPlateOutside);
    own.behindScrewPlateOutside.placeIn({}, outdoors.onWall() * at({0, 0, 0.04f}));
    auto& outer = own.screwPlateOutside.add<game::skruvplattaOutside>();
    // The four can share one clip name because each screw has its own Animator; the tags tell them
    // apart.
    outer.Screw1 = screw(box, outdoors, {1, 1}, "screwout1", "ELscrew");
    outer.Screw2 = screw(box, outdoors, {-1, 1}, "screwout2", "ELscrew");
    outer.Screw3 = screw(box, outdoors, {1, -1}, "screwout3", "ELscrew");
    outer.Screw4 = screw(box, outdoors, {-1, -1}, "screwout4", "ELscrew");
}

}  // namespace scenes::mechanisms
