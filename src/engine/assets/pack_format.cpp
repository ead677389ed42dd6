/*
 * Unpacks deflated assets and decodes pictures, meshes and sounds from the plain bytes. The pack
 * first calls inflate with the size from its table, then hands the result to the decoder for that
 * kind. The decoders read fields in stored order and check counts and indices against each other,
 * throwing MalformedData if they disagree.
 */
#include "engine/assets/pack_format.h"

#include <utility>

#include "engine/assets/cosine_coding.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNM  // It must be given some format; only its deflate decoder is used.
#define STBI_SUPPORT_ZLIB
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>

namespace engine {

BlobData inflate(Bytes packed, std::size_t size) {
    constexpr std::size_t bestRatio = 1032;  // that deflate can reach
    // Tested before the memory is taken: 10 packed bytes may claim 11000, as 11000 / 1032 = 10,
    // but not 20000, which gives 19. The upper limit also keeps the size within an int for the
    // call below.
    expectData(size / bestRatio <= packed.size() && size < (1u << 30), "an asset claims an impossible size");
    BlobData bytes(size);
    if (size == 0) return bytes;
    const int made = stbi_zlib_decode_buffer(reinterpret_cast<char*>(bytes.data()), int(size),
                                             reinterpret_cast<const char*>(packed.data()), int(packed.size()));
    // The decoder gives -1 on failure and otherwise the number of bytes made, so output that is
    // too short is refused as well.
    expectData(made == int(size), "an asset cannot be unpacked");
    return bytes;
}

PictureData decodePicture(Bytes bytes) {
    ByteReader in(bytes);
    if (in.value<PictureCoding>() == PictureCoding::cosine) return cosine::decode(in.rest());
    // Braces fix the order of the three reads from left to right; as arguments in round brackets
    // they could run in any order.
    PictureData picture{in.value<int>(), in.value<int>(), in.array<Pixel>()};
    // In 64 bits, since 65536 by 65536 would overflow an int. The signs are tested separately
    // because -2 by -2 would match four pixels.
    expectData(picture.width >= 0 && picture.height >= 0 &&
                   std::int64_t(picture.width) * picture.height == std::ssize(picture.pixels),
               "a picture is not whole");
    return picture;
}

MeshData decodeMesh(Bytes bytes) {
    ByteReader in(bytes);
    MeshData mesh;
    mesh.bounds = in.value<Bounds>();
    mesh.vertices = in.array<Vertex>();
    mesh.indices = in.array<std::uint32_t>();
    mesh.surfaces.resize(in.count(4));
    for (Texture& surface : mesh.surfaces) surface = surfaceNamed(in.text());
    for (std::uint32_t index : mesh.indices) expectData(index < mesh.vertices.size(), "a triangle lacks a corner");
    // A mesh without surfaces may carry any surface number in its vertices.
    for (const Vertex& vertex : mesh.vertices)
        expectData(mesh.surfaces.empty() || vertex.surface < mesh.surfaces.size(), "a vertex lacks its surface");
    return mesh;
}

SoundData decodeSound(Bytes bytes) {
    ByteReader in(bytes);
    SoundData sound;
    sound.sampleRate = in.value<int>();
    expectData(sound.sampleRate > 0, "a sound has no sample rate");
    // The steps of the whole sound come first and the block heads follow, one for each 32 samples
    // begun: 70 samples have 3.
    const Bytes steps = in.raw(in.count(1));
    sound.samples.resize(steps.size());
    SoundBlock block;
    int last = 0, beforeLast = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i % SoundBlock::length == 0) block = in.value<SoundBlock>();
        // With predictor 1, a last sample of 640 predicts 640 * 60 / 64 = 600. Coarseness 5 makes
        // the step 3 << 2 >> 1 = 6, so a stored -2 gives 600 - 12 = 588. The history holds clipped
        // samples and runs on across blocks.
        sound.samples[i] = SoundBlock::clip(block.predict(last, beforeLast) + std::int8_t(steps[i]) * block.step());
        beforeLast = std::exchange(last, sound.samples[i]);
    }
    return sound;
}

Texture surfaceNamed(std::string_view name) { return name.empty() ? Texture() : Texture::declare(name, {}); }

}  // namespace engine
