/*
 * Decides whether a tap on an image counts by reading the picture's alpha under it. onStart()
 * finds the image and logs what is missing. countsAsHit() maps the screen point into the sprite's
 * part of the texture, where bilinearAlpha() blends four neighbouring texels.
 */
#include "game/frontend/click_mask.h"

#include "engine/core/grid.h"

namespace game {
namespace {

float bilinearAlpha(const PictureData& picture, Vec2 uv) {
    const glm::ivec2 size(picture.width, picture.height);
    // Texel centres lie at half steps: in a picture 4 wide, uv 0.5 gives 1.5, an even mix of
    // texels 1 and 2.
    const Vec2 texel = uv * Vec2(size) - 0.5f, share = glm::fract(texel);
    const auto alpha = [&](int right, int up) {
        // The floor comes before the cast, which would turn -0.5 into 0 instead of -1; the clamp
        // then repeats the edge texel.
        const glm::ivec2 at =
            glm::clamp(glm::ivec2(glm::floor(texel)) + glm::ivec2(right, up), glm::ivec2(0), size - 1);
        return float(picture.pixels[gridIndex(at.x, at.y, size.x)].a) / 255;
    };
    return blend(blend(alpha(0, 0), alpha(1, 0), share.x), blend(alpha(0, 1), alpha(1, 1), share.x), share.y);
}

}  // namespace

void AlphaButtonClickMask::onStart() {
    _image = own<ScreenImage>();
    if (!_image || !_image->texture) {
        logError("This script need an Image with a readbale Texture2D to work.");
    } else if (_image->texture.data().pixels.empty()) {
        logError("the texture \"{}\" cannot be read", _image->texture.name());
    }
}

bool AlphaButtonClickMask::countsAsHit(Vec2 screenPoint) const {
    if (!_image || _image->texture.data().pixels.empty()) return true;
    const Rect place = _image->screenRect(), sprite = _image->sprite;
    const Vec2 across = (screenPoint - Vec2(place.x, place.y)) / Vec2(place.width, place.height);
    const Vec2 uv = Vec2(sprite.x, sprite.y) + across * Vec2(sprite.width, sprite.height);
    // An even alpha of 26 out of 255 passes, 25 does not.
    return bilinearAlpha(_image->texture.data(), uv) > 0.1f;
}

}  // namespace game
