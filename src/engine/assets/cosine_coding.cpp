/*
 * Turns packed bytes back into a picture, one 8 by 8 block at a time. decode checks the size, then
 * builds each channel of a block as a weighted sum of the shapes from patterns, which are worked
 * out once and shared. pixelOf turns the three sums into a pixel.
 */
#include "engine/assets/cosine_coding.h"

#include <algorithm>

namespace engine::cosine {
namespace {

constexpr std::uint32_t longestSide = 4096;

Pixel pixelOf(float brightness, float orange, float green) {
    // The 128 undoes the shift in channelsOf; the half rounds, since the cast cuts off. Red 200,
    // green 100, blue 50 has channels -15.5, 75 and -12.5, and red comes back as -15.5 + 75 + 12.5
    // + 128.5 = 200.5, so 200.
    auto level = [=](float tint) { return std::uint8_t(std::clamp(brightness + tint + 128.5f, 0.0f, 255.0f)); };
    return {level(orange - green), level(green), level(-orange - green), 255};
}

}  // namespace

const std::array<Block, patternCount>& patterns() {
    static const auto table = [] {
        auto wave = [](std::size_t frequency, std::size_t at) {
            // The flat pattern comes to 1/8 at each pixel, so with its step of 8 a stored 1 shifts
            // the block by one level.
            return std::sqrt((frequency ? 2.0f : 1.0f) / side) *
                   std::cos(float((2 * at + 1) * frequency) * pi / (2 * side));
        };
        std::array<Block, patternCount> all{};
        for (std::size_t pattern = 0; pattern < patternCount; ++pattern)
            for (std::size_t i = 0; i < patternCount; ++i)
                all[pattern][i] = wave(pattern % side, i % side) * wave(pattern / side, i / side);
        return all;
    }();
    return table;
}

PictureData decode(Bytes bytes) {
    ByteReader in(bytes);
    const std::size_t width = in.value<std::uint32_t>(), height = in.value<std::uint32_t>();
    expectData(width <= longestSide && height <= longestSide && width % side == 0 && height % side == 0,
               "a picture has an impossible size");
    const std::size_t across = width / side, blocks = across * (height / side);
    const Bytes weights = in.raw(blocks * channelCount * patternCount);

    PictureData picture{int(width), int(height), std::vector<Pixel>(width * height)};
    const auto& shapes = patterns();
    std::array<std::uint8_t, channelCount> flat{};
    for (std::size_t block = 0; block < blocks; ++block) {
        std::array<Block, channelCount> sums{};
        for (std::size_t plane = 0; plane < channelCount * patternCount; ++plane) {
            const std::size_t channel = plane / patternCount, pattern = plane % patternCount;
            auto stored = std::uint8_t(weights[plane * blocks + block]);
            // Wraps at 256, so one byte holds any change: from 100 to -100 is stored as 56, and
            // 156 reads as -100. This must precede the test for zero, which here would mean "as
            // before".
            if (pattern == 0) stored = flat[channel] += stored;
            if (stored == 0) continue;
            const float weight = float(std::int8_t(stored)) * stepOf(channel, pattern);
            for (std::size_t i = 0; i < patternCount; ++i) sums[channel][i] += weight * shapes[pattern][i];
        }
        // With a width of 16, block 3 starts at 1 * 8 * 16 + 1 * 8 = 136, which is row 8, column
        // 8.
        Pixel* corner = &picture.pixels[block / across * side * width + block % across * side];
        for (std::size_t i = 0; i < patternCount; ++i)
            corner[i / side * width + i % side] = pixelOf(sums[0][i], sums[1][i], sums[2][i]);
    }
    return picture;
}

}  // namespace engine::cosine
