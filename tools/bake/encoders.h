#pragma once

#include "engine/assets/bytes.h"

/// The other half of the decoders in engine/assets/pack_format.h.
namespace tools {

engine::BlobData encode(const engine::PictureData& picture);
engine::BlobData encode(const engine::MeshData& mesh);
engine::BlobData encode(const engine::SoundData& sound);
inline engine::BlobData encode(const engine::BlobData& blob) { return blob; }

engine::BlobData deflate(engine::Bytes bytes);

/// Rounds to a whole number of 1/4096ths, which nobody can see, and which leaves a float's low bits clear to compress.
template <class V>
V snapped(V value) {
    return glm::round(value * 4096.0f) / 4096.0f + 0.0f;
}

}  // namespace tools
