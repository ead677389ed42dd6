/*
 * Teaches the walker how to get past a secret door and a tunnel lock, and scripts the two walks
 * that need them. Constructing the two Obstacle constants makes their rules known, so a walkTo
 * into either place runs the matching solver by itself. The tunnel walk then crosses from plate to
 * plate, slides tiles, and crosses back once the door has shut.
 */
#include "playtest/mechanism_steps.h"

#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "game/house/sliding_tiles.h"
#include "game/house/tunnel_mechanisms.h"
#include "scenes/house/plan.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

const Obstacle secretDoor{{
    .name = "secret door",
    .place = plan::nursery.inside(),
    .isSolved = [] { return named("SecretDoorSound").isOn(); },
    .solve =
        [] {
            if (Object button = findTagged("secretdoorbutton")) open(button);
            walkTo(plan::secretDoor.inFront(-2.5f));
            // The walk pushes on whatever is in the way and ends on the same test as isSolved, so
            // it stops once the sound object is on.
            walkStraightTo(plan::secretDoor.position, [] { return named("SecretDoorSound").isOn(); });
            wait(1.5f);
        },
}};

bool tunnelIsOpen() {
    const auto lock = findComponent<game::moveTunnellock>();
    // A scene without the lock component counts as open.
    return !lock || lock->LockMoved;
}

/// The old doors are the second pursuer's to open, and the lock is what lets the player wake him.
const Obstacle tunnelLock{{
    .name = "tunnel lock",
    .place = plan::northTunnel.inside(),
    .isSolved = tunnelIsOpen,
    .solve =
        [] {
            walkTo(plan::tunnelMouth.inFront(1.2f));
            walkStraightTo(plan::tunnelLock.position, tunnelIsOpen);
            wait(1);
        },
}};

void crossFromPlateToPlate(const plan::Spot& from, const plan::Spot& to) {
    const auto door = findComponent<game::doorSlide>();
    walkTo(from.position);
    // The wait throws if maxH is not set within three seconds, so the straight walk never starts
    // against a shut door.
    waitUntil([=] { return door->maxH; }, 3, "the door slides open");
    walkStraightTo(to.position);
}

/// Whatever has been moved, exactly the tiles beside the gap must be free to move.
void slideTiles(int count) {
    std::vector<Ref<game::plattaflyttas>> tiles;
    findComponents(tiles);
    walkTo(plan::slidingTiles.inFront(0.9f));
    lookAt(plan::slidingTiles.top());
    wait(0.2f);
    Object last;
    for (int move = 0; move < count; ++move) {
        Vec3 gap{0};
        // Cell positions centred on the origin sum to zero, so the gap is minus the sum of the
        // tiles. If the empty cell is at 0.5 on one axis, the tiles sum to -0.5 there.
        for (const auto& tile : tiles) gap -= tile.localPosition();
        std::vector<Object> movable;
        for (const auto& tile : tiles) {
            const bool besideGap = glm::distance(tile.localPosition(), gap) < 0.6f;
            // The four flags are added up, so a tile beside the gap must have exactly one set and
            // any other tile none.
            expect(tile->Upp + tile->H + tile->Ner + tile->V == besideGap, "a tile's only free side is the gap");
            // Leaving out the tile that moved last keeps a move from merely undoing the one
            // before.
            if (besideGap && tile != last) movable.push_back(tile);
        }
        // The move number cycles through the candidates: move 5 with three of them takes index 2.
        last = movable[std::size_t(move) % movable.size()];
        tap(Vec2(drawingCamera()->toViewport(last.position() + axis::up * 0.1f)) * screenSize());
        wait(0.1f);
        // The gap was worked out before the tap, so this compares the tile with the cell that was
        // empty then.
        expect(glm::distance(last.localPosition(), gap) < 0.01f, "the touched tile slides into the gap");
    }
}

}  // namespace

void goThroughSecretDoor() {
    Step step("go through the secret door");
    walkTo(plan::nursery.middle(), 1);
}

void goThroughTunnel() {
    Step step("go through the tunnel");
    walkTo(plan::northTunnel.middle(), 1);
    crossFromPlateToPlate(plan::pressurePlate, plan::innerPressurePlate);
    slideTiles(12);
    shot("tiles");
    expect(findComponent<game::doorSlide>()->maxV, "the door has slid shut");
    crossFromPlateToPlate(plan::innerPressurePlate, plan::pressurePlate);
}

}  // namespace playtest
