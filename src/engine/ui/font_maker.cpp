/*
 * Turns a font file into the bytes of a Font. Each character is drawn at a finer scale than the
 * atlas, measured for its distance to the nearest edge, and written to the next free place in the
 * atlas. The glyph boxes, advances and kerning are converted to the units that Font keeps, and the
 * capital height is taken from the finished 'H'.
 */
#include <stdexcept>

#include "engine/ui/font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/core/grid.h"

namespace engine {
namespace {

constexpr int texelsPerEm = 64;
// 0.125 * 64 = 8 texels on each side of a glyph.
constexpr int margin = int(Font::spread * texelsPerEm);
/// Letters are filled in this much finer than the atlas, and the distances measured on that.
constexpr int fineness = 5;

/// For each cell of a grid, the distance to the nearest marked cell, as far as the margin reaches.
class DistanceGrid {
public:
    DistanceGrid(const std::vector<std::uint8_t>& ink, int width, int height, bool toInk)
        : width_(width), alongColumn_(ink.size(), reach) {
        // One pass goes down each column and one goes up, counting cells since the last marked
        // one; the smaller count stays. With only the middle of five cells marked, the column
        // becomes 2 1 0 1 2.
        for (int pass = 0; pass < 2; ++pass) {
            for (int x = 0; x < width; ++x) {
                int run = reach;
                for (int i = 0; i < height; ++i) {
                    const auto cell = gridIndex(x, pass ? height - 1 - i : i, width);
                    run = (ink[cell] >= 128) == toInk ? 0 : run + 1;
                    alongColumn_[cell] = std::min(alongColumn_[cell], run);
                }
            }
        }
    }

    // Combines the column distances sideways by Pythagoras: a marked cell 3 up and 4 across gives
    // 5. Half a cell is taken off because the edge lies between two cells, so the result here is
    // 4.5.
    float distance(int x, int y) const {
        int best = reach * reach;
        for (int other = std::max(0, x - reach); other < std::min(width_, x + reach); ++other) {
            const int up = alongColumn_[gridIndex(other, y, width_)];
            best = std::min(best, up * up + (other - x) * (other - x));
        }
        return std::max(0.0f, std::sqrt(float(best)) - 0.5f);
    }

private:
    static constexpr int reach = margin * fineness + 1;

    int width_;
    std::vector<int> alongColumn_;
};

/// Draws glyphs into a font's atlas, row by row.
class AtlasWriter {
public:
    AtlasWriter(const stbtt_fontinfo& source, Font& font) : source_(source), font_(font) {}

    Font::Glyph add(int character) {
        const float toEms = stbtt_ScaleForMappingEmToPixels(&source_, 1);
        const float toFine = toEms * texelsPerEm * fineness;
        int advance = 0, left = 0, top = 0, right = 0, bottom = 0;
        stbtt_GetCodepointHMetrics(&source_, character, &advance, nullptr);
        stbtt_GetCodepointBitmapBox(&source_, character, toFine, toFine, &left, &top, &right, &bottom);
        // A character without ink, such as a space, takes no room in the atlas and only moves the
        // pen.
        if (right <= left) return {.advance = float(advance) * toEms};

        // The division rounds down and the 1 makes up for it: 103 fine cells give 20 + 1 + 16 = 37
        // texels.
        const glm::ivec2 size = glm::ivec2(right - left, bottom - top) / fineness + 1 + 2 * margin;
        const glm::ivec2 fine = size * fineness;
        const int inset = margin * fineness;
        std::vector<std::uint8_t> ink(std::size_t(fine.x * fine.y));
        stbtt_MakeCodepointBitmap(&source_, &ink[gridIndex(inset, inset, fine.x)], right - left, bottom - top, fine.x,
                                  toFine, toFine, character);
        const glm::ivec2 corner = reserve(size);
        writeDistances(ink, corner, size);

        // The bitmap's y axis points down and the box's up. A letter of 220 fine cells on the
        // baseline has top -220 and a grid 305 high, so its box starts at (40 + 220 - 305) / 320,
        // about -0.14 ems.
        const Vec2 origin = Vec2(left - inset, inset - top - fine.y) / float(texelsPerEm * fineness);
        const Vec2 atlasSize(Font::atlasWidth, Font::atlasHeight);
        return {rect(origin, Vec2(size) / float(texelsPerEm)), rect(Vec2(corner) / atlasSize, Vec2(size) / atlasSize),
                float(advance) * toEms};
    }

private:
    static Rect rect(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }

    glm::ivec2 reserve(glm::ivec2 size) {
        // A glyph that would pass the right edge starts a new row above the tallest glyph of the
        // last one.
        if (next_.x + size.x > Font::atlasWidth) next_ = {0, next_.y + std::exchange(rowHeight_, 0)};
        if (next_.y + size.y > Font::atlasHeight) throw std::runtime_error("a font does not fit its atlas");
        rowHeight_ = std::max(rowHeight_, size.y);
        return std::exchange(next_, {next_.x + size.x, next_.y});
    }

    void writeDistances(const std::vector<std::uint8_t>& ink, glm::ivec2 corner, glm::ivec2 size) {
        const glm::ivec2 fine = size * fineness;
        const DistanceGrid toInk(ink, fine.x, fine.y, true), toPaper(ink, fine.x, fine.y, false);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The ink's first row is its top one.
                const glm::ivec2 at = glm::ivec2(x, size.y - 1 - y) * fineness + fineness / 2;
                // In each cell one of the two distances is 0, so this is positive in ink and
                // negative outside. The edge is stored as one half, and 10 cells inside as 0.5 +
                // 10 / 80 = 0.625, which is 159.
                const float inside = toPaper.distance(at.x, at.y) - toInk.distance(at.x, at.y);
                font_.atlas[gridIndex(corner.x + x, corner.y + y, Font::atlasWidth)] =
                    std::uint8_t(std::lround(255 * clamp01(0.5f + inside / (2 * margin * fineness))));
            }
        }
    }

    const stbtt_fontinfo& source_;
    Font& font_;
    glm::ivec2 next_{0};
    int rowHeight_ = 0;
};

}  // namespace

BlobData makeFont(const BlobData& file) {
    stbtt_fontinfo source;
    // The library is not told the length, so a very short file is turned away first.
    if (file.size() < 12 || !stbtt_InitFont(&source, reinterpret_cast<const unsigned char*>(file.data()), 0))
        throw std::runtime_error("not a font file");

    BlobData bytes(sizeof(Font));
    // The braces zero the whole Font, so atlas texels that no glyph covers read as far outside any
    // letter.
    Font& font = *new (bytes.data()) Font{};
    AtlasWriter atlas(source, font);
    const float to256ths = stbtt_ScaleForMappingEmToPixels(&source, 256);
    for (std::size_t i = 0; i < Font::glyphCount; ++i) {
        const int character = int(Font::characterAt(i));
        font.glyphs[i] = atlas.add(character);
        for (std::size_t next = 0; next < Font::glyphCount; ++next) {
            const int kerning = stbtt_GetCodepointKernAdvance(&source, character, int(Font::characterAt(next)));
            // The clamp keeps the value within a signed byte, so kerning reaches just under half
            // an em either way.
            font.kerning[i][next] = std::int8_t(glm::clamp(float(kerning) * to256ths, -127.0f, 127.0f));
        }
    }
    const Rect capital = font.glyphs[Font::indexOf('H')].box;
    // The box includes the margin above the ink, which is taken off: for an 'H' of 220 fine cells,
    // 0.8125 - 0.125 = 0.6875.
    font.capHeight = capital.y + capital.height - Font::spread;
    return bytes;
}

}  // namespace engine
