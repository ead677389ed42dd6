#include "look/viewfinder.h"
#include "playtest/album/album.h"
#include "playtest/encounters.h"
#include "playtest/session.h"
#include "playtest/walking.h"
#include "scenes/house/plan.h"

// With --shots, a picture of everything; without, a walk through the whole house, which is what --profile measures.
namespace playtest {
namespace {

namespace plan = scenes::plan;

void pictureEverything() {
    for (const auto chapter : {album::rooms, album::characters, album::items, album::scenes}) chapter();
}

void lookAround(const plan::Room& room) {
    tools::Viewfinder viewfinder;
    for (int corner = 0; corner < 4; ++corner) {
        viewfinder.survey(room.inside(), corner);
        wait(0.5f);
    }
}

/// What keeps a room out of reach on the first morning, and whether it still does.
struct Barrier {
    const plan::Room* room;
    std::string_view what;
    Condition holds;
};

Condition unsolved(std::string_view obstacle) {
    return [obstacle] { return !isSolved(obstacle); };
}
bool isGaragePadlocked() { return bool(findTagged("hanglockgarage")); }

/// A room behind another is kept shut by what keeps that one shut.
const Barrier barriers[] = {
    {&plan::oratory, "the bookshelf", unsolved("bookshelf")},
    {&plan::reliquary, "the secret wall", unsolved("secret wall")},
    {&plan::nursery, "the secret door", unsolved("secret door")},
    {&plan::eaves, "the planks over the weak floor", unsolved("hole")},
    {&plan::duct, "the fan", unsolved("fan")},
    {&plan::spiderLoft, "its locked door", unsolved("loft door")},
    {&plan::spiderDen, "the spider loft's locked door", unsolved("loft door")},
    {&plan::garageMouth, "the padlocked garage door", isGaragePadlocked},
    {&plan::lane, "the padlocked garage door", isGaragePadlocked},
    {&plan::northTunnel, "the tunnel lock", unsolved("tunnel lock")},
    {&plan::crypt, "the tunnel lock", unsolved("tunnel lock")},
    {&plan::tileChamber, "the tunnel lock", unsolved("tunnel lock")},
};

const Barrier* barrierOf(const plan::Room& room) {
    for (const Barrier& barrier : barriers)
        if (barrier.room == &room) return &barrier;
    return nullptr;
}

/// About its middle, which may be some way up or down the stairs in it: a foot in its doorway, or on the far end of
/// the stairs, is not yet in the room. `slack` allows for where a walk stops, a little short of its last place.
bool isInTheMiddleOf(const plan::Room& room, Vec3 feet, float slack = 0) {
    const Vec3 size = room.inside().size(), off = feet - room.middle();
    const float nearEnough = std::min(size.x, size.z) / 2 - 0.5f + slack;
    return std::abs(off.y) < size.y / 2 + slack && glm::length(Vec2(off.x, off.z)) < nearEnough;
}

/// Walks into the room, unless there is no way in as the house is now: then it must be one that is kept shut, and
/// it is false.
bool walkInto(const plan::Room& room) {
    Step step("walk into the " + std::string(room.name));
    const Barrier* barrier = barrierOf(room);
    const auto isIn = [&](const FloorMap::Place& place) { return isInTheMiddleOf(room, place.feet); };
    const float everywhere = glm::length(room.inside().size());
    floorMap().refresh();
    if (floorMap().findWay(feet(), room.middle(), everywhere, isIn, {}).empty()) {
        expect(barrier != nullptr, "there is a way in, for nothing keeps it shut");
        expect(barrier->holds(), fmt::format("it is behind {}", barrier->what));
        return false;
    }
    if (barrier) expect(!barrier->holds(), fmt::format("{} keeps the player out", barrier->what));
    expect(walkToPlace(room.middle(), everywhere, isIn) && isInTheMiddleOf(room, feet(), 0.5f),
           "the player is in the room");
    return true;
}

/// She is held where the day puts her, for the tour checks nothing of hers and a capture would cut the walk short. A
/// room that the player does not get into is looked round with a camera of the tour's own.
void walkThroughEveryRoom() {
    startWithHerHeld();
    int walked = 0;
    for (const plan::Room* room : plan::rooms) walkInto(*room) ? void(++walked) : lookAround(*room);
    fmt::print("walked into {} of the {} rooms; the others are kept shut\n", walked, plan::rooms.size());
    session().figures["rooms_walked"] = std::to_string(walked);
    session().figures["rooms_locked"] = std::to_string(int(plan::rooms.size()) - walked);
}

void tour() { options().shots.empty() ? walkThroughEveryRoom() : pictureEverything(); }

const Route route{"tour", tour};

}  // namespace
}  // namespace playtest
