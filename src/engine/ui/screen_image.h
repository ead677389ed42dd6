#pragma once

#include "engine/ui/screen_element.h"

namespace engine {

/// A screen element that shows a whole texture as it is.
class RawImage : public ScreenElement {};

/// A component that derives from this has a say in which points count as hits on its object's ScreenImage.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool countsAsHit(Vec2 screenPoint) const = 0;
};

/// A screen element that can be partly filled, from the left, and can serve as a button.
class ScreenImage : public ScreenElement {
public:
    /// The sprite: the part of the texture that is shown, from 0 to 1.
    Rect sprite{0, 0, 1, 1};

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }
    /// Inside the rectangle, and passed by every HitFilter of the object.
    bool accepts(Vec2 screenPoint) const;

    void draw(DrawList& list) const override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
