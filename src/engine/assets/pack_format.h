#pragma once

#include "engine/assets/bytes.h"

/// The asset pack, as the baker writes it and the game reads it: a header, a table with the kind, name and PackEntry of
/// every asset, then the assets, each compressed with deflate.
namespace engine {

struct PackHeader {
    std::array<char, 8> magic{'M', 'O', 'R', 'V', 'I', 'D', 'P', 'K'};
    std::uint32_t version = 4;
    std::uint32_t tableSize = 0;
    std::uint64_t fileSize = 0;
    std::uint64_t digest = 0;  ///< Of all that follows the header, chained block by block.
};
inline constexpr std::size_t packDigestBlock = 1 << 16;

enum class AssetKind : std::uint8_t { picture, mesh, sound, blob };

struct PackEntry {
    std::uint32_t offset = 0;  ///< From the end of the table.
    std::uint32_t packedSize = 0, size = 0;
};

/// A picture starts with one of these. Large opaque ones are in cosine coding; the rest are their width, height and
/// pixels.
enum class PictureCoding : std::uint8_t { exact, cosine };

/// A sound is stored in blocks, each sample as a small multiple of the block's step: its difference from what the two
/// samples before it predict.
struct SoundBlock {
    static constexpr std::size_t length = 32;
    static constexpr std::array<std::array<int, 2>, 6> predictors{
        {{0, 0}, {60, 0}, {98, -55}, {115, -52}, {122, -60}, {127, -64}}};

    std::uint8_t predictor = 0;
    std::uint8_t coarseness = 0;

    int step() const { return (2 + coarseness % 2) << (coarseness / 2 % 16) >> 1; }
    int predict(int last, int beforeLast) const {
        const auto& weights = predictors[predictor % predictors.size()];
        return (weights[0] * last + weights[1] * beforeLast) / 64;
    }
    static std::int16_t clip(int sample) { return std::int16_t(glm::clamp(sample, -32768, 32767)); }
};

// These throw MalformedData.
BlobData inflate(Bytes packed, std::size_t size);
PictureData decodePicture(Bytes bytes);
MeshData decodeMesh(Bytes bytes);
SoundData decodeSound(Bytes bytes);

/// A surface that packed data names. With a pack in use, the art code that would have declared it need not have run.
Texture surfaceNamed(std::string_view name);

}  // namespace engine
