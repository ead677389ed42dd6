/*
 * Holds the stored difficulty and next layout to the ranges the game knows.
 */
#include "game/common/stored_settings.h"

namespace game {

void dropUnplayableSettings() {
    engine::settings().dropIfOutside(key::difficulty, 0, int(Difficulty::practice));
    engine::settings().dropIfOutside(key::nextLayout, 0, 5);
}

}  // namespace game
