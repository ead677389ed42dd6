#pragma once

#include "engine/ui/screen_image.h"
#include "game/common/game.h"

namespace game {

/// Lets a tap on an image button count only where its picture is not see-through.
/// Without a picture to read, the whole rectangle counts.
class AlphaButtonClickMask : public Behaviour, public HitFilter {
public:
    Ref<ScreenImage> _image;

    void onStart() override;
    bool countsAsHit(Vec2 screenPoint) const override;
};

}  // namespace game
