/*
 * Turns pictures, meshes and sounds into the bytes that the engine's decoders read, and packs
 * bytes with zlib. Large opaque pictures become rounded cosine weights and others keep their exact
 * pixels; meshes are rounded to compress well; sounds become small steps away from a prediction.
 * The order of the writes is the format, so a change here needs the same change in the decoders.
 */
#include "bake/encoders.h"

#include <zlib.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/assets/cosine_coding.h"
#include "engine/assets/pack_format.h"

namespace tools {

using namespace engine;

namespace {

/// A sample lies at most this many steps from its prediction, which keeps the noise 25 dB or more below the sound.
constexpr int mostSteps = 10;

bool suitsCosines(const PictureData& picture) {
    // The size counts pixels, so a long narrow picture may qualify too. The sides must divide into
    // whole blocks, and the picture must be opaque because the three channels have no room for
    // alpha.
    return picture.pixels.size() >= 128 * 128 && picture.width % cosine::side == 0 &&
           picture.height % cosine::side == 0 &&
           std::all_of(picture.pixels.begin(), picture.pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

BlobData cosineWeights(const PictureData& picture) {
    using namespace cosine;
    const std::size_t width = std::size_t(picture.width), across = width / side,
                      blocks = picture.pixels.size() / patternCount;
    BlobData weights(blocks * channelCount * patternCount);
    std::array<long, channelCount> flat{};
    for (std::size_t block = 0; block < blocks; ++block) {
        // With 4 blocks across, block 5 is the second in the second row, so its corner is at side
        // * width + side.
        const Pixel* corner = &picture.pixels[block / across * side * width + block % across * side];
        std::array<Vec3, patternCount> values;
        for (std::size_t i = 0; i < patternCount; ++i) values[i] = channelsOf(corner[i / side * width + i % side]);
        for (std::size_t pattern = 0; pattern < patternCount; ++pattern) {
            const Vec3 sum = std::inner_product(values.begin(), values.end(), patterns()[pattern].begin(), Vec3(0));
            for (std::size_t channel = 0; channel < channelCount; ++channel) {
                long weight = std::clamp(std::lround(sum[int(channel)] / stepOf(channel, pattern)), -128L, 127L);
                // The first pattern is stored as the change since the block before: 100 and then
                // 103 gives 3. The change can exceed a byte, but its low 8 bits are enough: from
                // 127 to -128 it is -255, stored as 1, and 127 + 1 wraps round to -128.
                if (pattern == 0) weight -= std::exchange(flat[channel], weight);
                // Weights of one channel and pattern lie together over all blocks, which puts like
                // beside like for the compressor.
                weights[(channel * patternCount + pattern) * blocks + block] = std::byte(weight & 255);
            }
        }
    }
    return weights;
}

/// The predictor that misses least, and a step to match.
SoundBlock blockFor(std::span<const std::int16_t> samples, int last, int beforeLast) {
    SoundBlock best;
    int leastMiss = std::numeric_limits<int>::max();
    for (SoundBlock block; block.predictor < SoundBlock::predictors.size(); ++block.predictor) {
        int miss = 0, a = last, b = beforeLast;
        for (int sample : samples) {
            // Predicts from the true samples, since the step that decides the decoded ones is not
            // yet known. The result sizes the step: a miss of 500 needs one of at least 50.
            miss = std::max(miss, std::abs(sample - block.predict(a, b)));
            b = std::exchange(a, sample);
        }
        if (miss >= leastMiss) continue;
        leastMiss = miss;
        best = block;
    }
    while (best.step() * mostSteps < leastMiss) ++best.coarseness;
    return best;
}

}  // namespace

BlobData encode(const PictureData& picture) {
    ByteWriter out;
    if (suitsCosines(picture)) {
        out.value(PictureCoding::cosine);
        out.value(picture.width);
        out.value(picture.height);
        out.raw(cosineWeights(picture));
    } else {
        out.value(PictureCoding::exact);
        out.value(picture.width);
        out.value(picture.height);
        out.array(picture.pixels);
    }
    return out.take();
}

BlobData encode(const MeshData& mesh) {
    std::vector<Vertex> vertices(mesh.vertices.size());
    // An empty vector may have a null pointer, which memset must not be given. The fields are then
    // set one by one, so that the zeroed padding stays and equal meshes give equal bytes.
    if (!vertices.empty())
        std::memset(static_cast<void*>(vertices.data()), 0, vertices.size() * sizeof(Vertex));  // the padding too
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        vertices[i].position = snapped(vertex.position);
        // Normals are rounded more coarsely, to 1/128: 0.3 becomes 38/128.
        vertices[i].normal = snapped(vertex.normal / 32.0f) * 32.0f;
        vertices[i].uv = snapped(vertex.uv);
        vertices[i].tint = vertex.tint;
        vertices[i].surface = vertex.surface;
        vertices[i].glow = vertex.glow;
    }
    ByteWriter out;
    out.value(mesh.bounds);
    out.array(vertices);
    out.array(mesh.indices);
    out.value(std::uint32_t(mesh.surfaces.size()));
    for (Texture surface : mesh.surfaces) out.text(surface.name());
    return out.take();
}

BlobData encode(const SoundData& sound) {
    // The steps go out first and the blocks' headers after them, so that the two kinds are not
    // mixed.
    ByteWriter out, blocks;
    out.value(sound.sampleRate);
    out.value(std::uint32_t(sound.samples.size()));
    int last = 0, beforeLast = 0;
    for (std::size_t first = 0; first < sound.samples.size(); first += SoundBlock::length) {
        const auto samples =
            std::span(sound.samples).subspan(first, std::min(SoundBlock::length, sound.samples.size() - first));
        const SoundBlock block = blockFor(samples, last, beforeLast);
        blocks.value(block);
        for (int sample : samples) {
            const int predicted = block.predict(last, beforeLast);
            const int steps = std::clamp(int(std::lround(double(sample - predicted) / block.step())), -127, 127);
            out.value(std::int8_t(steps));
            // Goes on from the decoded sample, not the true one, so that rounding errors do not
            // pile up in the decoder. Predicted 100, sample 130 and step 8 give 4 steps, and the
            // next prediction starts from 132.
            beforeLast = std::exchange(last, SoundBlock::clip(predicted + steps * block.step()));
        }
    }
    out.raw(blocks.bytes());
    return out.take();
}

BlobData deflate(Bytes bytes) {
    uLongf size = compressBound(bytes.size());
    BlobData packed(size);
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK)
        throw std::runtime_error("Cannot compress an asset");
    // compress has replaced the worst-case size by the real one. The length before packing is not
    // in the result, so whoever unpacks it must learn it elsewhere.
    packed.resize(size);
    return packed;
}

}  // namespace tools
