/*
 * Collects the rectangles of a frame and sorts them for drawing. Plates, textures and text are
 * each turned into quads that carry their kind, colours and the measures of their edges, all
 * through add, which numbers them. Sorting comes after the last quad, and uses those numbers to
 * settle ties.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/text_layout.h"

namespace engine {

void DrawList::add(Quad quad) {
    quad.order = quads_.size();
    quads_.push_back(quad);
}

void DrawList::addPlate(const Pen& pen, const Rect& place, const Plate& plate) {
    const Color fill = pen.tinted(plate.fill).tint, border = pen.tinted(plate.border).tint;
    if (fill.a <= 0 && border.a <= 0) return;
    // Without a border or round corners no smoothed edge is needed, and a flat quad will do.
    if (plate.radius <= 0 && border.a <= 0) return add({.depth = pen.depth, .place = place, .color = fill});

    // One pixel more all round, for the smoothed edge.
    const Vec2 half(place.width / 2, place.height / 2);
    // The radius cannot exceed half the shorter side: 40 pixels on a plate of 100 by 50 become 25.
    const float radius = std::min({plate.radius * layoutUnit(), half.x, half.y});
    // A visible border is at least one pixel wide, however small the screen; -1 stands for no
    // border.
    const float borderWidth = border.a > 0 ? std::max(1.0f, plate.borderWidth * layoutUnit()) : -1;
    add({.depth = pen.depth,
         .kind = Kind::plate,
         .place = {place.x - 1, place.y - 1, place.width + 2, place.height + 2},
         .part = {-half.x - 1, -half.y - 1, place.width + 2, place.height + 2},
         .color = fill,
         .border = border,
         .measures = {half, radius, borderWidth}});
}

void DrawList::addTexture(const Pen& pen, const Rect& place, Texture texture, const Rect& part, bool isShape) {
    // The distance field's span grows with the scale of the texture: 100 pixels showing a part 0.5
    // wide give 100 / 0.5 = 200. It is doubled because the field reaches to both sides of an edge.
    add({.depth = pen.depth,
         .kind = isShape ? Kind::shape : Kind::picture,
         .texture = texture,
         .place = place,
         .part = part,
         .color = pen.tint,
         .measures = {2 * ScreenElement::shapeSpread * place.width / part.width, 0.35f, 1, 0}});
}

void DrawList::addText(const Pen& pen, const Rect& box, std::string_view text, const TextStyle& style) {
    const Font* font = text.empty() ? nullptr : findFont(style.face);
    if (!font) return;
    const Color color = pen.tinted(style.color).tint;
    const auto addLetters = [&](float shadow, float ink) {
        layOutText(*font, text, style, box, [&](const Font::Glyph& glyph, Vec2 origin, float em) {
            add({.depth = pen.depth,
                 .kind = Kind::glyph,
                 .face = style.face,
                 .place = {origin.x + glyph.box.x * em, origin.y + glyph.box.y * em, glyph.box.width * em,
                           glyph.box.height * em},
                 .part = glyph.inAtlas,
                 .color = color,
                 .measures = {2 * Font::spread * em, shadow, ink, 0}});
        });
    };
    // All the shadows first, or each would dim the letter before it.
    if (style.shadow) addLetters(0.9f, 0);
    addLetters(0, 1);
}

void DrawList::sort() {
    // std::sort may swap equal elements, so order is the last key. It keeps the shadows of a text,
    // which match its letters in all the other keys, before them.
    const auto key = [](const Quad& q) { return std::tuple(q.depth, q.kind, q.texture.id(), q.face, q.order); };
    std::sort(quads_.begin(), quads_.end(), [&](const Quad& a, const Quad& b) { return key(a) < key(b); });
}

}  // namespace engine
