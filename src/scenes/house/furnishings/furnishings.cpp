/*
 * Fills the house with pieces that fall and make a noise. buildFurnishings pairs plan spots with
 * Workshop recipes, and furnish turns each pair into a template and a start object, both kept in
 * furnitureControlls, then places the first copy. Standing pieces are free bodies on a narrow
 * foot; perched ones are held until touched. Either kind carries a child trigger volume with the
 * sound and the marker.
 */
#include "scenes/house/furnishings/furnishings.h"

#include "art/furnishings/furnishings.h"
#include "art/paints.h"
#include "art/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "game/enemies/loose_props.h"
#include "game/enemies/noise_makers.h"
#include "game/enemies/scares.h"
#include "game/flow/house_reset.h"
#include "scenes/house/plan.h"

namespace scenes {

namespace {

using namespace game;
using namespace art::furnishings;
namespace paints = art::paints;
namespace sounds = art::sounds;
namespace spots = plan::furnishing;

struct Furnishing {
    // The template keeps this after buildFurnishings has returned, so a recipe carries what it
    // needs by value. That is why each one copies marker by name and does not capture the local
    // Workshop.
    Template::Build build;
    /// From the plan's spot to where the piece starts.
    Vec3 offset{0};
    bool standsOnFloor = true;
};

/// Makes the recipes. All of them call Morvid with the same marker.
struct Workshop {
    Template marker;

    // The child already sits at the middle of the box, so its collider is centred on zero. Maker
    // can be any component with the fields ParentObject, spawnObject and ObjectLjud.
    template <class Maker, class Noise>
    static void addNoiseVolume(Object piece, const Bounds& box, Template marker, const Noise& noise) {
        const Object volume = piece.addChild("NoiseVolume", at(box.center()));
        volume.add<BoxCollider>(Vec3(0), box.size()).setTrigger();
        volume.add<AudioSource>();
        auto& maker = volume.add<Maker>();
        maker.ParentObject = piece;
        maker.spawnObject = marker;
        maker.ObjectLjud = noise;
    }

    /// Stands on a foot much narrower than it looks, so that a shove topples it and does not slide it away.
    /// Only its upper half is a noise volume: that meets the floor when the piece lies on its side.
    template <class Maker = objectFallFloor>
    Furnishing standing(Mesh mesh, Vec3 size, Sound noise) const {
        return {[=, marker = marker](Object root) {
            const Vec3 half = size / 2.0f;
            // The origin is on the floor. For a lamp 0.6 wide and 2.9 high, this box runs from
            // 1.45 to 2.9 at full width, and the foot fills 0 to 1.45 at a width of 0.16.
            const Bounds upper{{-half.x, half.y, -half.z}, {half.x, size.y, half.z}};
            root.setLayer(10).add<Renderer>(mesh);
            root.add<BoxCollider>(upper);
            // The minimum keeps the foot within a thin piece: the grille is 0.1 deep, so its foot
            // is 0.16 by 0.1.
            root.add<BoxCollider>(Vec3(0, half.y / 2, 0),
                                  Vec3(std::min(size.x, 0.16f), half.y, std::min(size.z, 0.16f)));
            // A sleeping body is not simulated until something disturbs it, so it does not tip off
            // its narrow foot as the scene starts.
            root.add<RigidBody>(2.0f).startAsleep();
            // The extra 0.12 lets the volume reach the floor before the collider stops the fall.
            // Upright it stays clear: the lamp's begins at 1.33, and that of the milk can, the
            // lowest piece, at 0.5.
            addNoiseVolume<Maker>(root, {upper.min - 0.12f, upper.max + 0.12f}, marker, noise);
        }};
    }

    /// Stays where it is until the player brushes against it, or a dart does.
    static void addPerch(Object root, Mesh mesh, const Bounds& box) {
        root.setLayer(10).add<Renderer>(mesh);
        root.add<BoxCollider>(box);
        // Reaches 0.1 past the solid box at front and back, so a touch registers before the box
        // blocks it.
        root.add<BoxCollider>(box.center(), box.size() + Vec3(0, 0, 0.2f)).setTrigger();
        // Kinematic, so neither gravity nor a push moves the piece while it is on its perch.
        root.add<RigidBody>().setKinematic(true);
        root.add<rivNerTavla>();
    }

    // The origin is the picture's middle while the spot marks its lower edge, hence the offset of
    // half its height.
    Furnishing picture(Subject subject, Vec3 size) const {
        const Mesh mesh = framedPicture(subject, {size.x, size.y});
        return {
            [=, marker = marker](Object root) {
                const Vec3 half{size.x / 2, size.y / 2, 0.05f};
                addPerch(root, mesh, {-half, half});
                addNoiseVolume<objectsFallFloorTavla>(root, {-half - 0.1f, half + 0.1f}, marker, sounds::woodKnocks());
            },
            {0, size.y / 2, 0.04f},
            false};
    }

    /// Left with more than half of it over the table's edge.
    Furnishing plateOnEdge(float toEdge) const {
        // The plate is 0.52 across. With toEdge at 0.2 its middle lies 0.27 from the spot, 0.07
        // past the edge, so 0.33 hangs over and 0.19 rests on the table. Its weight is beyond the
        // edge, and it tips off once let go.
        return {[marker = marker](Object root) {
                    const Bounds box{{-0.26f, 0, -0.26f}, {0.26f, 0.07f, 0.26f}};
                    addPerch(root, plate(), box);
                    addNoiseVolume<ObjectFallFloorMultiple>(root, {box.min - 0.1f, box.max + 0.1f}, marker,
                                                            sounds::chinaBreaks());
                },
                {0, 0.005f, toEdge + 0.07f},
                false};
    }

    Furnishing lamp(Color shade) const {
        return standing(standardLamp(shade), {0.6f, 2.9f, 0.6f}, sounds::glassBreaks());
    }
    Furnishing table(const art::Paint& wood) const {
        return standing(tripodTable(wood), {0.9f, 1.5f, 0.9f}, sounds::furnitureFalls());
    }
    Furnishing candlestick(const art::Paint& metal) const {
        return standing<ljusstakeFallFloar>(tallCandlestick(metal), {0.36f, 2.1f, 0.36f}, sounds::metalFalls());
    }

    /// Its head turns after the player, and is gone the next time they look.
    Furnishing mannequin() const {
        // The standing recipe runs first on the same root. The head is then added as a child, so
        // it falls with the body yet can turn by itself.
        return {[body = standing(mannequinBody(), {0.7f, 2.5f, 0.6f}, sounds::furnitureFalls()).build](Object root) {
            body(root);
            const Object head = root.addChild("MannequinHead", at({0, mannequinNeck, 0}, -70));
            head.add<Renderer>(mannequinHead());
            head.add<SphereCollider>(Vec3(0), 3.2f).setTrigger();
            head.add<manikinMove>().damping = 3;
        }};
    }
};

// slot and start must be the two fields of the same piece: one says what to build, the other
// where.
void furnish(Template& slot, Wire<>& start, std::string_view name, const plan::Spot& spot, const Furnishing& piece) {
    slot = Template(name, piece.build);
    // The offset is applied in the spot's own frame, so a picture's 0.04 leads away from its wall
    // whichever way that faces. The obstacle goes on this object and not on the piece, so it stays
    // put when the piece is knocked away.
    start = Object::create("FurnishingStart", {}, spot.pose() * at(piece.offset));
    // She knows her own house, and walks round what stands in it.
    if (piece.standsOnFloor)
        start.add<NavObstacle>(Vec3(0, 1, 0), Vec3(spot.size.x * 0.6f, 2, spot.size.z * 0.6f), NavObstacle::carving);
    slot.place({}, start.pose());
}

// Set once from the plan and not in the recipes, so a lamp that is built again brings no second
// light. The heights suit the pieces: 2.6 is near the top of a lamp 2.9 high, 2.3 just above a
// candlestick of 2.1.
void addLights() {
    for (const plan::Spot& lamp : {spots::lampaVR, spots::LampaRumBV, spots::LampaSR2})
        addLight({.position = lamp.point(0, 2.6f, 0), .intensity = 0.6f, .range = 8, .softness = 0.4f});
    for (const plan::Spot& candle : {spots::LjusstakeHall, spots::LjusstakeHall2, spots::LjusstakeCellar})
        addLight({.position = candle.point(0, 2.3f, 0), .intensity = 0.4f, .range = 6, .softness = 0.1f});
}

}  // namespace

void buildFurnishings(House& house) {
    const Workshop make{house.cast.noiseMarker};
    // The plan's sizes set the frame, the colliders and the offset alike, so a change there
    // carries through.
    const Vec3 large = spots::pictureSize, small = spots::smallPictureSize;
    auto& all = house.gameController.add<furnitureControlls>();

    furnish(all.bordVR, all.bordVRPos, "LitetBordVR", spots::bordVR, make.table(paints::mahogany()));
    furnish(all.lampaVR, all.lampaVRPos, "LampaVR", spots::lampaVR, make.lamp(rgb(0xe8b070)));
    furnish(all.TavlaVR, all.TavlaVRPos, "TavlaVR", spots::TavlaVR, make.picture(Subject::widow, large));
    furnish(all.TavlaRumBV, all.TavlaRumBVPos, "RumBVTavla", spots::TavlaRumBV,
            make.picture(Subject::moonlitChurch, large));
    furnish(all.LampaRumBV, all.LampaRumBVPos, "RumBVLampa", spots::LampaRumBV, make.lamp(rgb(0xd8c084)));
    furnish(all.LjusstakeHall, all.LjusstakeHallPos, "LjusstakeHall", spots::LjusstakeHall,
            make.candlestick(paints::brass()));
    // This start field has its 2 at the very end; passing the other candlestick's by mistake would
    // still compile.
    furnish(all.LjusstakeHall2, all.LjusstakeHallPos2, "LjusstakeHall2", spots::LjusstakeHall2,
            make.candlestick(paints::brass()));
    furnish(all.LjusstakeCellar, all.LjusstakeCellarPos, "LjusstakeCellar", spots::LjusstakeCellar,
            make.candlestick(paints::iron()));
    furnish(all.LitenTavla1, all.LitenTavla1Pos, "LitenTavla1", spots::LitenTavla1,
            make.picture(Subject::parson, small));
    furnish(all.LitenTavla2, all.LitenTavla2Pos, "LitenTavla2", spots::LitenTavla2,
            make.picture(Subject::child, small));
    furnish(all.LitenTavla3, all.LitenTavla3Pos, "LitenTavla3", spots::LitenTavla3,
            make.picture(Subject::widow, small));
    furnish(all.TavlaSR1, all.TavlaSR1Pos, "TavlaSR1", spots::TavlaSR1, make.picture(Subject::deadTree, large));
    furnish(all.ChairSR1, all.ChairSR1Pos, "ChairSR1", spots::ChairSR1,
            make.standing(ladderBackChair(), {0.8f, 1.9f, 0.75f}, sounds::furnitureFalls()));
    furnish(all.Galge, all.GalgePos, "Galge", spots::Galge,
            make.standing(coatStand(), {0.6f, 3.1f, 0.6f}, sounds::plankFalls()));
    furnish(all.LampaSR2, all.LampaSR2Pos, "LampaSR2", spots::LampaSR2, make.lamp(rgb(0xe09a78)));
    furnish(all.LitetBordSR3, all.LitetBordSR3Pos, "LitetBordSR3", spots::LitetBordSR3, make.table(paints::oak()));
    furnish(all.TavlaSR3, all.TavlaSR3Pos, "TavlaSR3", spots::TavlaSR3, make.picture(Subject::child, large));
    furnish(all.TavlaKitchen, all.TavlaKitchenPos, "TavlaKitchen", spots::TavlaKitchen,
            make.picture(Subject::fruit, large));
    furnish(all.Tallrik1, all.Tallrik1Pos, "Tallrik1", spots::Tallrik1, make.plateOnEdge(0.2f));
    furnish(all.Tallrik2, all.Tallrik2Pos, "Tallrik2", spots::Tallrik2, make.plateOnEdge(0.2f));
    furnish(all.Tallrik3, all.Tallrik3Pos, "Tallrik3", spots::Tallrik3, make.plateOnEdge(0.2f));
    furnish(all.GallerDoor, all.GallerDoorPos, "GallerDoor", spots::GallerDoor,
            make.standing(grille(), {2, 1.9f, 0.1f}, sounds::heavyMetalFalls()));
    furnish(all.WoodenBox, all.WoodenBoxPos, "WoodenBox", spots::WoodenBox,
            make.standing(teaChest(), {0.76f, 1.6f, 0.76f}, sounds::furnitureFalls()));
    furnish(all.Pedistal, all.PedistalPos, "Pedistal", spots::Pedistal,
            make.standing(bustOnPedestal(), {0.56f, 2.4f, 0.56f}, sounds::chinaBreaks()));
    furnish(all.Manikin, all.ManikinPos, "ManikinDoll", spots::Manikin, make.mannequin());
    furnish(all.BurkOH, all.BurkOHPos, "MetalCanOuthouse", spots::BurkOH,
            make.standing(milkCan(), {0.52f, 1.24f, 0.52f}, sounds::tinFalls()));
    addLights();
}

}  // namespace scenes
