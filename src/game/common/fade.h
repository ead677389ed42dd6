#pragma once

#include "game/common/game.h"

namespace game {

/// Fades a picture's alpha. A factor runs from 0 at `rate` a second, and the fade ends as soon as it reaches `limit`,
/// without setting the level for it. `rate` is read anew each frame: it must be a field of the component that runs
/// this.
///
///     co_await fadePicture(blackScreen, 0, 0.5f, &fadeBlackSpeed);
Sequence fadePicture(Ref<ScreenPicture> picture, float startLevel, float endLevel, const float* rate, float limit = 1);

}  // namespace game
