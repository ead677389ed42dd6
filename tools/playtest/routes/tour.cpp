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

/// False if the room is locked, or she catches the player on the way.
bool walkInto(const plan::Room& room) {
    const float nearEnough = std::min(room.inside().size().x, room.inside().size().z) / 2 - 0.5f;
    try {
        if (!canWalkTo(room.middle(), nearEnough)) return false;
        walkTo(room.middle(), nearEnough);
        return true;
    } catch (const LostControl&) {
        waitUntil([] { return hasControl() || sceneName() == "Menu"; }, 180, "the next morning");
        if (sceneName() == "Menu") startGame();
        return false;
    }
}

/// A room that the player does not get into is looked round with a camera of the tour's own, while the game goes on.
void walkThroughEveryRoom() {
    options().difficulty = Difficulty::easy;  // or the walk would be mostly captures and mornings
    startGame();
    int walked = 0;
    for (const plan::Room* room : plan::rooms) walkInto(*room) ? void(++walked) : lookAround(*room);
    session().figures["rooms_walked"] = std::to_string(walked);
    session().figures["rooms_only_looked_at"] = std::to_string(int(plan::rooms.size()) - walked);
}

void tour() { options().shots.empty() ? walkThroughEveryRoom() : pictureEverything(); }

const Route route{"tour", tour};

}  // namespace
}  // namespace playtest
