#include <map>

#include "look/viewfinder.h"
#include "playtest/album/album.h"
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

enum class Visit { walkedIn, locked, caught };

/// A room with no way in as the house is now is locked. Any other must be reached, unless she catches the player on the
/// way; then the walk goes on from bed, in a new game if that was the last day.
Visit walkInto(const plan::Room& room) {
    Step step("walk into the " + std::string(room.name));
    const float nearEnough = std::min(room.inside().size().x, room.inside().size().z) / 2 - 0.5f;
    if (!canWalkTo(room.middle(), nearEnough)) return Visit::locked;
    try {
        const auto isIn = [&] { return room.inside().contains(feet() + axis::up); };
        walkTo(room.middle(), nearEnough);
        if (!isIn()) walkTo(room.middle(), 1);  // That far off may still be on the stairs.
        expect(isIn(), "the player is in the room");
        return Visit::walkedIn;
    } catch (const LostControl&) {
        waitUntil([] { return hasControl() || sceneName() == "Menu"; }, 180, "the next morning");
        if (sceneName() == "Menu") startGame();
        return Visit::caught;
    }
}

/// A room that the player does not get into is looked round with a camera of the tour's own, while the game goes on.
void walkThroughEveryRoom() {
    options().difficulty = Difficulty::easy;  // or the walk would be mostly captures and mornings
    startGame();
    std::map<Visit, int> visits;
    for (const plan::Room* room : plan::rooms) {
        const Visit visit = walkInto(*room);
        ++visits[visit];
        if (visit != Visit::walkedIn) lookAround(*room);
    }
    fmt::print("walked into {} of the {} rooms; {} locked, {} not reached for a capture\n", visits[Visit::walkedIn],
               plan::rooms.size(), visits[Visit::locked], visits[Visit::caught]);
    session().figures["rooms_walked"] = std::to_string(visits[Visit::walkedIn]);
    session().figures["rooms_locked"] = std::to_string(visits[Visit::locked]);
    session().figures["rooms_lost_to_captures"] = std::to_string(visits[Visit::caught]);
}

void tour() { options().shots.empty() ? walkThroughEveryRoom() : pictureEverything(); }

const Route route{"tour", tour};

}  // namespace
}  // namespace playtest
