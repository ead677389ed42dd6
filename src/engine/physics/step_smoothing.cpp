/*
 * Records how far objects moved in a physics step and turns that into a drawing offset. Moves
 * gather in one list and are published as a whole into another, so a step in progress is not seen
 * half done.
 */
#include "engine/physics/step_smoothing.h"

#include <vector>

#include "engine/core/reserved.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct StepMoves : System {
    struct Move {
        Object object;
        Vec3 from, to;
    };
    std::vector<Move> making = reserved<Move>();
    std::vector<Move> complete = reserved<Move>();
};

}  // namespace

void noteStepMove(Object object, Vec3 from) {
    if (from != object.position()) world().system<StepMoves>().making.push_back({object, from, object.position()});
}

void publishStepMoves() {
    auto& moves = world().system<StepMoves>();
    moves.complete.assign(moves.making.begin(), moves.making.end());
    moves.making.clear();
}

Vec3 stepSmoothing(Object object) {
    const auto& moves = world().system<StepMoves>().complete;
    for (; object && !moves.empty(); object = object.parent()) {
        for (const auto& move : moves) {
            if (move.object != object) continue;
            bool putElsewhere = glm::distance(object.position(), move.to) > 1e-3f;
            // Moving from 0 to 1 with a step fraction of 0.25 gives -0.75, so the object is drawn
            // at 0.25.
            return putElsewhere ? Vec3(0) : (move.from - move.to) * (1 - world().stepFraction());
        }
    }
    return Vec3(0);
}

}  // namespace engine
