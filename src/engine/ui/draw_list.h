#pragma once

#include <vector>

#include "engine/ui/screen_element.h"

namespace engine {

/// The screen layer as plain rectangles, in pixels from the lower left. It keeps its memory from frame to frame.
class DrawList {
public:
    /// Within one depth, in the order in which they are drawn.
    enum class Kind { flat, plate, picture, shape, glyph };

    struct Quad {
        int depth = 0;
        Kind kind = Kind::flat;
        Texture texture;  ///< For a picture or a shape.
        Typeface face = Typeface::plain;
        Rect place;
        Rect part;  ///< Of the texture; for a plate, its own pixels from its centre.
        Color color, border;
        /// A plate's half width, half height, radius and border width. For a shape or glyph, the pixels that its
        /// distance field spans and the strengths of its shadow and its ink.
        Vec4 measures{0};
        std::size_t order = 0;
    };

    struct Pen {
        int depth;
        Color tint;

        Pen tinted(Color by) const { return {depth, {tint.r * by.r, tint.g * by.g, tint.b * by.b, tint.a * by.a}}; }
    };

    DrawList() { quads_.reserve(2048); }

    void addPlate(const Pen& pen, const Rect& place, const Plate& plate);
    void addTexture(const Pen& pen, const Rect& place, Texture texture, const Rect& part, bool isShape);
    /// Adds nothing while the style's typeface has not been declared.
    void addText(const Pen& pen, const Rect& box, std::string_view text, const TextStyle& style);

    void clear() { quads_.clear(); }
    /// From back to front, and within one depth so that few draw calls are needed.
    void sort();
    const std::vector<Quad>& quads() const { return quads_; }

private:
    void add(Quad quad);

    std::vector<Quad> quads_;
};

}  // namespace engine
