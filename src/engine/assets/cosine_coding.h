#pragma once

#include "engine/assets/bytes.h"

/// The lossy coding of large opaque pictures. It is our own because any bytes at all must be safe to decode, which the
/// image libraries that the phone build can have do not promise.
///
/// After width and height come 192 planes of one signed byte for each 8 by 8 block: for each of the three channels
/// (brightness, orange, green), the weights of the 64 cosine patterns. Most are zero, which the pack's deflate removes.
/// The weight of the flat pattern is stored as its change from the block before.
namespace engine::cosine {

inline constexpr std::size_t side = 8, patternCount = side * side, channelCount = 3;
using Block = std::array<float, patternCount>;

/// Orthonormal; the flat one first.
const std::array<Block, patternCount>& patterns();

/// What a weight of 1 stands for. Fine patterns and colour are kept more coarsely.
inline float stepOf(std::size_t channel, std::size_t pattern) {
    return 8 + float(pattern % side + pattern / side) * (channel == 0 ? 0.6f : 1.5f);
}

/// Each from about -128 to 127.
inline Vec3 channelsOf(Pixel p) {
    return {float(p.r + 2 * p.g + p.b) / 4 - 128, float(p.r - p.b) / 2, float(2 * p.g - p.r - p.b) / 4};
}

/// Throws MalformedData.
PictureData decode(Bytes bytes);

}  // namespace engine::cosine
