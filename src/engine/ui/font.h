#pragma once

#include <array>
#include <filesystem>

#include "engine/ui/screen_element.h"

namespace engine {

/// A typeface as one atlas of distance fields. A font's Blob holds exactly these bytes. Lengths are in ems.
struct Font {
    /// Beside printable ASCII. Any other character is shown as a question mark.
    static constexpr std::u32string_view extraCharacters = U"‘’“”–—…·×åäöé";
    static constexpr std::size_t glyphCount = 95 + extraCharacters.size();
    static constexpr int atlasWidth = 1024, atlasHeight = 512;
    /// How far from a letter's edge its distance field reaches.
    static constexpr float spread = 0.125f;

    struct Glyph {
        Rect box;  ///< From the pen, on the baseline.
        Rect inAtlas;
        float advance;
    };

    static std::size_t indexOf(char32_t character);
    static char32_t characterAt(std::size_t index);

    float capHeight;
    std::array<Glyph, glyphCount> glyphs;
    std::array<std::array<std::int8_t, glyphCount>, glyphCount> kerning;  ///< In 256ths.
    std::array<std::uint8_t, std::size_t(atlasWidth) * atlasHeight> atlas;
};

/// Gives a typeface its letters, from a font file and its licence. Only the baker reads the files, and packs both.
void declareFont(Typeface face, std::filesystem::path file, std::filesystem::path licence);
/// Null until the typeface has been declared.
const Font* findFont(Typeface face);

/// Throws std::runtime_error if `file` is not a font.
BlobData makeFont(const BlobData& file);

}  // namespace engine
