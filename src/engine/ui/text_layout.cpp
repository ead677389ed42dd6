/*
 * Splits text into lines, one for each call of `next`, which takes them off the front of `rest_`.
 * Widths add up in ems and become pixels when multiplied by `em_`.
 */
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

char32_t takeCharacter(std::string_view& text) {
    const auto isContinuation = [&] { return !text.empty() && (text.front() & 0xc0) == 0x80; };
    const auto first = std::uint8_t(text.front());
    text.remove_prefix(1);
    if (first < 0x80) return first;
    // The first byte's mask drops its length bits, and each further byte adds six: 0xc3 0xa9 gives
    // 3 << 6 | 0x29 = 0xe9.
    char32_t character = first & (first < 0xe0 ? 0x1f : 0x0f);
    for (; isContinuation(); text.remove_prefix(1)) character = character << 6 | char32_t(text.front() & 0x3f);
    return character;
}

}  // namespace

const Font::Glyph& LineBreaker::takeGlyph(std::string_view& text, float& pen) const {
    const std::size_t index = Font::indexOf(takeCharacter(text));
    pen += font_.glyphs[index].advance;
    // Looks ahead on a copy, so the next character is not used up. The last one gets no tracking
    // or kerning.
    if (std::string_view after = text; !after.empty())
        pen += style_.tracking + float(font_.kerning[index][Font::indexOf(takeCharacter(after))]) / 256;
    return font_.glyphs[index];
}

bool LineBreaker::next(Line& line) {
    if (rest_.empty()) return false;
    const std::string_view paragraph = rest_.substr(0, rest_.find('\n'));
    line = {{}, em_, 0};
    float pen = 0;
    for (std::string_view left = paragraph; !left.empty();) {
        takeGlyph(left, pen);
        if (!left.empty() && left.front() != ' ') continue;
        // The end of a word. The first one stays, however long it is.
        if (width_ > 0 && pen * em_ > width_ && !line.text.empty()) break;
        line = {paragraph.substr(0, paragraph.size() - left.size()), em_, pen * em_};
    }
    // The paragraph is finished, so what follows comes after a line break and takes the subtitle's
    // size; a wrapped line keeps its own.
    if (line.text.size() == paragraph.size()) em_ = style_.size * style_.subtitleScale * layoutUnit();
    // Also drops the one space or line break after the line; at the text's end there is none,
    // hence the minimum.
    rest_.remove_prefix(std::min(rest_.size(), line.text.size() + 1));
    return true;
}

}  // namespace engine
