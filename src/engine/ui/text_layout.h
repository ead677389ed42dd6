#pragma once

#include "engine/ui/font.h"

namespace engine {

/// Walks through a UTF-8 text line by line, breaking at line feeds and, to fit a width, at spaces.
class LineBreaker {
public:
    struct Line {
        std::string_view text;
        float em = 0, width = 0;  ///< In pixels.
    };

    /// A `width` of 0 leaves lines as long as they are.
    LineBreaker(const Font& font, std::string_view text, const TextStyle& style, float width)
        : font_(font), style_(style), rest_(text), width_(width), em_(style.size * layoutUnit()) {}

    /// False when there is no more.
    bool next(Line& line);
    /// Takes the first character off `text` and moves `pen`, in ems, to where the one after it starts.
    const Font::Glyph& takeGlyph(std::string_view& text, float& pen) const;

private:
    const Font& font_;
    const TextStyle& style_;
    std::string_view rest_;
    float width_, em_;
};

inline constexpr float lineSpacing = 1.35f;

/// Calls `place(glyph, origin, em)`, in pixels, for each visible letter of `text` set in `box`.
template <class Place>
void layOutText(const Font& font, std::string_view text, const TextStyle& style, const Rect& box, Place&& place) {
    LineBreaker::Line line;
    float height = 0;
    for (LineBreaker lines(font, text, style, box.width); lines.next(line);) height += line.em * lineSpacing;

    const float share = style.align == Align::left ? 0 : style.align == Align::center ? 0.5f : 1;
    float top = box.center().y + height / 2;
    for (LineBreaker lines(font, text, style, box.width); lines.next(line); top -= line.em * lineSpacing) {
        const float left = box.x + (box.width - line.width) * share;
        const float baseline = std::round(top - line.em * (lineSpacing + font.capHeight) / 2);
        for (float pen = 0; !line.text.empty();) {
            const Vec2 origin(left + pen * line.em, baseline);
            const Font::Glyph& glyph = lines.takeGlyph(line.text, pen);
            if (glyph.box.width > 0) place(glyph, origin, line.em);
        }
    }
}

}  // namespace engine
