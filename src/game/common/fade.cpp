/*
 * Blends a picture's alpha once a frame inside a coroutine; a limit of 0 leaves the picture
 * untouched.
 */
#include "game/common/fade.h"

#include "engine/ui/screen_picture.h"

namespace game {

Sequence fadePicture(Ref<ScreenPicture> picture, float startLevel, float endLevel, const float* rate, float limit) {
    for (float factor = 0; factor < limit; factor += frameTime() * *rate) {
        picture->setAlpha(blend(startLevel, endLevel, factor));
        co_await nextFrame();
    }
}

}  // namespace game
