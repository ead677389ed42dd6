/*
 * Places screen elements, keeps the list of those that are enabled, and turns each into a plate, a
 * texture and text in a DrawList. Drawing and hit tests both go through `screenRect`, so touches
 * land where the element shows. The picture and image variants change only the tint, fill or
 * sprite they hand to `drawTinted`.
 */
#include "engine/ui/screen_element.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/screen_image.h"
#include "engine/ui/screen_layer.h"
#include "engine/ui/screen_picture.h"

namespace engine {

float layoutUnit() {
    const Rect safe = safeArea();
    // A screen 1000 wide and 2000 high, all of it safe, gives 750.
    return std::min(screenSize().y, safe.width * 0.75f);
}

Rect Layout::pixels() const {
    const Rect safe = safeArea();
    const Vec2 screen = screenSize();
    Vec2 center = Vec2(safe.x, safe.y) + anchor * Vec2(safe.width, safe.height);
    for (int i = 0; i < 2; ++i)
        if (stretch[i] > 0) center[i] = anchor[i] * screen[i];
    // With a unit of 800 on a screen 1000 wide, a size of 0.1 and a stretch of 0.5 give 80 + 500 =
    // 580 pixels.
    const Vec2 extent = size * layoutUnit() + stretch * screen;
    const Vec2 corner = center + offset * layoutUnit() - extent * 0.5f;
    return {corner.x, corner.y, extent.x, extent.y};
}

std::span<ScreenElement* const> shownElements() { return screenLayer().shown; }

void ScreenElement::onEnable() {
    auto& shown = screenLayer().shown;
    // Sorting by serial keeps the order by age even when an old element is enabled again later.
    const auto older = [](const ScreenElement* a, const ScreenElement* b) { return a->serial() < b->serial(); };
    shown.insert(std::lower_bound(shown.begin(), shown.end(), this, older), this);
}

void ScreenElement::onDisable() { std::erase(screenLayer().shown, this); }

Rect ScreenElement::screenRect() const {
    Rect rect = pixelRect();
    const Vec2 shift = Vec2(object().position()) * screenSize();
    rect.x += shift.x;
    rect.y += shift.y;
    return rect;
}

bool ScreenElement::isTouched() const {
    if (input().pointer && !input().isCovered() && hitTest(*input().pointer)) return true;
    const auto all = touches();
    return std::any_of(all.begin(), all.end(), [&](const Touch& touch) { return hitTest(touch.position); });
}

void ScreenElement::draw(DrawList& list) const { drawTinted(list, color); }

void ScreenElement::drawTinted(DrawList& list, Color tint, float fill, const Rect& sprite) const {
    if (tint.a <= 0 || fill <= 0) return;
    const Rect rect = screenRect();
    const DrawList::Pen pen{depth, tint};

    Plate shownPlate = plate;
    if (plate.fillWhenTouched && isTouched()) shownPlate.fill = *plate.fillWhenTouched;
    list.addPlate(pen, {rect.x, rect.y, rect.width * fill, rect.height}, shownPlate);

    if (texture) {
        // The place and the part of the texture shrink by the same share, so a partly filled
        // picture is cut off and not squeezed: at a fill of 0.5 the sprite's left half covers the
        // area's left half.
        const Rect place{rect.x + textureArea.x * rect.width, rect.y + textureArea.y * rect.height,
                         textureArea.width * rect.width * fill, textureArea.height * rect.height};
        const Rect part{sprite.x, sprite.y, sprite.width * fill, sprite.height};
        list.addTexture(pen.tinted(textureTint), place, texture, part, textureIsShape);
    }
    // Text gets the whole rectangle, whatever the fill, so it does not move or wrap anew as a bar
    // fills.
    list.addText(pen, rect, text_, style);
}

void ScreenPicture::draw(DrawList& list) const {
    // An alpha of 0.25 becomes 0.5, and anything from 0.5 up becomes 1.
    const auto doubled = [](float channel) { return clamp01(channel / fullStrength); };
    drawTinted(list, {doubled(color.r), doubled(color.g), doubled(color.b), doubled(color.a)});
}

void ScreenImage::draw(DrawList& list) const { drawTinted(list, color, fillAmount_, sprite); }

bool ScreenImage::accepts(Vec2 screenPoint) const {
    if (!hitTest(screenPoint)) return false;
    for (const auto& component : object().components()) {
        const auto* filter = dynamic_cast<const HitFilter*>(component.get());
        // A filter that is not running has no say; among the others, one refusal is enough.
        if (filter && component->isRunning() && !filter->countsAsHit(screenPoint)) return false;
    }
    return true;
}

}  // namespace engine
