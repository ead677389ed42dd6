#include "look/viewfinder.h"
#include "playtest/album/album.h"
#include "playtest/encounters.h"
#include "playtest/session.h"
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

/// Walks into the room, unless there is no way in as the house is now: then it is locked, and false.
bool walkInto(const plan::Room& room) {
    Step step("walk into the " + std::string(room.name));
    const float nearEnough = std::min(room.inside().size().x, room.inside().size().z) / 2 - 0.5f;
    if (!canWalkTo(room.middle(), nearEnough)) return false;
    const auto isIn = [&] { return room.inside().contains(feet() + axis::up); };
    walkTo(room.middle(), nearEnough);
    if (!isIn()) walkTo(room.middle(), 1);  // That far off may still be on the stairs.
    expect(isIn(), "the player is in the room");
    return true;
}

/// She is held where the day puts her, for the tour checks nothing of hers and a capture would cut the walk short. A
/// room that the player does not get into is looked round with a camera of the tour's own.
void walkThroughEveryRoom() {
    startWithHerHeld();
    int walked = 0;
    for (const plan::Room* room : plan::rooms) walkInto(*room) ? void(++walked) : lookAround(*room);
    fmt::print("walked into {} of the {} rooms; the others are locked\n", walked, plan::rooms.size());
    session().figures["rooms_walked"] = std::to_string(walked);
    session().figures["rooms_locked"] = std::to_string(int(plan::rooms.size()) - walked);
}

void tour() { options().shots.empty() ? walkThroughEveryRoom() : pictureEverything(); }

const Route route{"tour", tour};

}  // namespace
}  // namespace playtest
