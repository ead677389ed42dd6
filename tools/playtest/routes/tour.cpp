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

/// Being caught only interrupts the walk.
bool walkInto(const plan::Room& room) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            if (!canWalkTo(room.middle(), 2)) return false;
            walkTo(room.middle(), 2);
            return true;
        } catch (const LostControl&) {
            waitUntil([] { return hasControl() || sceneName() == "Menu"; }, 180, "the next morning");
            if (sceneName() == "Menu") startGame();
        }
    }
    return false;
}

void walkThroughEveryRoom() {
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
