/*
 * Takes the album's still pictures: the rooms in clear air and then in fog, single figures, the
 * items laid out on the garage floor, and those that go in the hand. Each tour launches the game
 * afresh and hides the Hud, then sets up one subject after another and calls shot. The tours are
 * also registered as routes at the end.
 */
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "game/interaction/item_table.h"
#include "game/interaction/pick_up.h"
#include "look/viewfinder.h"
#include "playtest/album/album.h"
#include "playtest/session.h"
#include "scenes/house/items/builders.h"
#include "scenes/house/plan.h"

namespace playtest::album {
namespace {

namespace plan = ::scenes::plan;
using ::scenes::lookOf;

/// Where to stand in a room, in world x and z, and which way to look.
struct View {
    const plan::Room& room;
    float x, z, yaw;
    // Rows that leave these out get a pitch of 6 and a height of 2.6. The crawlHole row, for one,
    // gives 8 and 1.6 instead.
    float pitch = 6, height = 2.6f;
};

const View views[] = {
    {plan::hall, 3, 14, -4, 0},
    {plan::parlour, -16.5f, 8.5f, 128},
    {plan::diningRoom, -4.4f, 9.6f, 128},
    {plan::kitchen, 6.6f, 8.6f, 104},
    {plan::scullery, 10.4f, 25, 172},
    {plan::cellarHead, 20, 10.6f, 0, 26},
    {plan::guestRoom, -9.6f, 24.6f, 200},
    {plan::study, -19.4f, 7, -42},
    {plan::oratory, -26.6f, 19, 56},
    {plan::reliquary, -24.8f, 24.4f, 4, 12},
    {plan::landing, 1, 24, 182},
    {plan::bedroom, -8.6f, 11.4f, 220},
    {plan::secondBedroom, -4.4f, 7.6f, 128},
    {plan::crawlHole, 4.4f, 4.2f, 92, 8, 1.6f},
    {plan::bathroom, 10.2f, 6, 112},
    {plan::backLanding, 12.6f, 10.4f, -6},
    {plan::sewingRoom, -13.4f, 14.4f, 12},
    {plan::nursery, -19.2f, 17, -74},
    {plan::boxRoom, 1.8f, 22.6f, 200},
    {plan::eaves, 0.4f, 10.2f, 182, 10},
    {plan::cell, 9.6f, 24.8f, 160},
    {plan::duct, 15.2f, 12, 182, 4, 1.6f},
    {plan::crawlSpace, 4.2f, 27.5f, 92, 8, 1.6f},
    {plan::spiderLoft, -7.6f, 14.6f, -50},
    {plan::spiderDen, -14.6f, 21.4f, -84, 10, 1.6f},
    {plan::hoistShaft, -3.4f, 22.4f, -6},
    {plan::cellarFoot, 20.4f, 25.2f, 183, -14},
    {plan::boilerRoom, 6.4f, 20.6f, 112},
    {plan::sauna, 17, 9.8f, 244, 10},
    {plan::workshop, -6.6f, 19, 80},
    {plan::wineCellar, 4, 13, 250},
    {plan::garage, -10, 24.4f, 222},
    {plan::garageMouth, -13.6f, 33, 190, 0},
    {plan::northTunnel, -1.2f, 4.4f, 182, 0},
    {plan::crypt, 6.4f, -4.4f, 232},
    {plan::eastTunnel, 11, -5, 86},
    {plan::tileChamber, 20, -1.6f, 24, 12},
    {plan::shedFoot, 23.6f, -3.6f, 176, -12},
    {plan::yard, 11, -5, 252, 0},
    {plan::woodshed, 16, -9.4f, 152},
    {plan::lane, -15.6f, 34, 4, -4},
};
// A room added to the plan without a view stops the build here. Just the counts are compared, so
// which rooms the rows name is up to whoever edits the table.
static_assert(std::size(views) == plan::rooms.size());

void startWithABareScreen(bool enemy) {
    options().enemy = enemy;
    session().launchAfresh();
    startGame();
    named("Hud").switchOff();
}

/// On the garage floor, ten at a time.
void layOutItems() {
    constexpr std::size_t perPicture = 10;
    const Vec3 middle = plan::garage.point(-14, 9.5f);
    tools::Viewfinder viewfinder;
    // From 2.9 above and 1.5 behind the middle, the angle down to it is atan(2.9 / 1.5), about 63
    // degrees, so the display sits in the centre of the picture. Moving the camera means working
    // out the pitch again.
    viewfinder.stand(middle + Vec3(0, 2.9f, -1.5f), 0, 63);
    for (std::size_t first = 0; first < game::itemCount; first += perPicture) {
        const Object display = Object::create("Display", {}, at(middle));
        for (std::size_t i = 0; i < perPicture && first + i < game::itemCount; ++i) {
            // Five columns 1.3 apart in two rows: i = 7 is column 7 % 5 - 2 = 0 of the nearer row.
            // The cast comes before the subtraction because an unsigned 0 - 2 would wrap.
            const Pose place = at({(float(i % 5) - 2) * 1.3f, 0.02f, i < 5 ? 0.9f : -0.7f}, 25);
            const Mesh mesh = lookOf(Item(first + i)).mesh;
            const Object item = display.addChild("Item", place);
            // Shrinks wide items to their column and leaves narrow ones at full size: a mesh 2.6
            // wide is scaled by 0.5 and one 0.4 wide by 1.
            item.setLocalScale(Vec3(std::min(1.0f, 1.3f / mesh.data().bounds.size().x)));
            item.add<Renderer>(mesh);
        }
        shot(fmt::format("items from {}", first + 1));
        // Switched off first, so that this set is out of the next picture even if destroying takes
        // effect later.
        display.switchOff().destroy();
    }
}

void holdItems() {
    const game::pickUp& hand = *player().get<game::pickUp>();
    // Counts on the items that go in the hand being numbered first, from 0 to handItemCount - 1.
    for (std::size_t i = 0; i < game::handItemCount; ++i) {
        // The table's model is a pointer to a member of pickUp, which picks this item's object out
        // of the player's own hand.
        const Object model = hand.*game::kindOf(Item(i)).model;
        model.switchOn();
        shot(fmt::format("held {}", lookOf(Item(i)).name));
        model.switchOff();
    }
}

}  // namespace

void rooms() {
    startWithABareScreen(false);
    tools::Viewfinder viewfinder;
    // Fog is the outer loop, so the clear pictures of all the rooms come first, and the far plane
    // changes with the fog, not with each view.
    for (const bool foggy : {false, true}) {
        fog().on = foggy;
        drawingCamera()->farPlane = foggy ? 18 : 35;
        for (const View& view : views) {
            viewfinder.stand(view.room.point(view.x, view.z, view.height), view.yaw, view.pitch);
            shot(fmt::format("{}{}", view.room.name, foggy ? " in fog" : ""));
        }
    }
}

void characters() {
    struct Sitting {
        const char *picture, *object;
        float secondsToAppear = 0, yaw = 25, pitch = 8, zoom = 1;
    };
    startWithABareScreen(true);
    tools::Viewfinder viewfinder;
    // The first entry spells out Sitting, which gives the list its type; the bare braces after it
    // are read as the same.
    for (const Sitting& sitting : {Sitting{"morvid", "MorvidFigure"},
                                   {"her face", "MorvidFace", 0, 15, -8, 3.2f},
                                   {"farmhand", "Farmhand"},
                                   {"spider", "Spider"},
                                   {"mannequin", "MannequinHead", 0, 25, 8, 0.3f},
                                   {"ombrelise", "Ombrelise", 4},
                                   {"bats", "Bats", 0.5f, 180, -10}}) {
        const Object figure = named(sitting.object);
        tools::reveal(figure);
        // The wait stands between revealing and framing, so that a figure that takes time to
        // appear, such as Ombrelise with 4 s, is framed as it is then.
        wait(sitting.secondsToAppear);
        viewfinder.frame(figure, sitting.yaw, sitting.pitch, sitting.zoom);
        shot(sitting.picture);
    }
}

void items() {
    startWithABareScreen(false);
    layOutItems();
    holdItems();
}

namespace {
const Route roomsRoute{"tour-rooms", rooms}, charactersRoute{"tour-characters", characters},
    itemsRoute{"tour-items", items};
}  // namespace

}  // namespace playtest::album
