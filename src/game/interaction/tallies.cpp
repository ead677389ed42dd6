/*
 * Refreshes on-screen counters and pictures each frame from public fields, and runs one-time
 * effects when the books or the broken planks are complete. Particle hits are tested with a line
 * between two points.
 */
#include "game/interaction/tallies.h"

#include "engine/physics/raycast.h"
#include "engine/render/particles.h"
#include "engine/ui/screen_picture.h"
#include "engine/ui/screen_text.h"
#include "game/flow/messages.h"

namespace game {
namespace {

constexpr int booksToFind = 8;

void placeAcross(Object picture, float x) { picture.setPosition({x, picture.position().y, picture.position().z}); }

}  // namespace

void haveObjects::onFrame() {
    const bool sideBySide = handleOK && ironKlumpOK;
    placeAcross(ironKlumpBild, sideBySide ? 0.44f : 0.5f);
    placeAcross(handleBild, sideBySide ? 0.56f : 0.5f);

    // The short circuit keeps plankaDoorTag unset until both planks are broken; after that the
    // exchange lets the rest run once.
    if (!brakedPlanka1 || !brakedPlanka2 || std::exchange(plankaDoorTag, true)) return;
    plankaDoorHolder.setTag("doorClosed");
    crowbarBild.switchOff();
}

void particleCollider::onStart() {
    own<Particles>()->hitsSomething = [](Vec3 from, Vec3 to) {
        const auto hit = linecast(from, to);
        if (hit && hit->hasTag("vas")) logTrace("Hit Morvid");
        return hit.has_value();
    };
}

void CountBooks::onFrame() {
    // The 8 in this text is separate from booksToFind and must change with it.
    bookText->setText(std::to_string(books) + " / 8");
    if (books != booksToFind || std::exchange(findAllBooks, true)) return;
    allaBooksSkylt.switchOn();
    allaBooksSkylt->travelDown = true;
}

void CountKeys::onFrame() { keyCounterParent->setText(std::to_string(keys)); }

}  // namespace game
