#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/required.h"

namespace engine {

/// Starts the name of an asset that is made in play, and so is never packed.
inline constexpr std::string_view runTimePrefix = "run-time/";

/// A handle to a named picture, mesh or sound. As a field of a Behaviour it is required, like a Wire.
///
/// Art code declares each asset together with the recipe that makes it. The baker runs the recipes and packs the
/// results; the game, which has the pack, only looks the names up. So a name must stand for one content only.
template <class Data>
class Asset {
public:
    using Recipe = std::function<Data()>;

    Asset() { noteRequiredField(id_, typeid(Asset)); }
    /// The recipe is kept, and runs when the data is first needed and no pack supplies it: capture by value.
    /// With a pack in use, a name that it lacks is a fault of the scene being loaded.
    static Asset declare(std::string_view name, Recipe recipe);
    /// The asset of that name if it has been declared, else an empty handle.
    static Asset named(std::string_view name);
    /// Everything declared so far, oldest first.
    static std::vector<Asset> all();

    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Asset&) const = default;
    /// Small and dense, 0 for none: good for indexing a cache.
    std::uint32_t id() const { return id_; }
    std::string_view name() const;
    /// Empty data for an empty handle. Different assets may be asked for from different threads.
    const Data& data() const;
    /// Frees the data, for when a device holds its own copy. It is fetched again if needed.
    void releaseData() const;

private:
    std::uint32_t id_ = 0;
};

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};
Pixel toPixel(Color color);

/// sRGB with straight alpha. Row 0 is the bottom one, where v is 0.
struct PictureData {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};
using Texture = Asset<PictureData>;

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Pixel tint;                ///< Multiplies the surface's picture.
    std::uint8_t surface = 0;  ///< Index into the mesh's surfaces.
    std::uint8_t glow = 0;     ///< At 255 the vertex shows its own colour whatever the light.
};

/// A triangle a, b, c faces along cross(b - a, c - a).
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Texture> surfaces;  ///< An empty handle is plain white.
    Bounds bounds;
};
using Mesh = Asset<MeshData>;

/// Mono, 16 bits.
struct SoundData {
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;

    float seconds() const { return float(samples.size()) / float(sampleRate); }
};
using Sound = Asset<SoundData>;

/// Bytes that only their reader understands: a font, a navigation mesh, a scene's baked light.
using BlobData = std::vector<std::byte>;
using Blob = Asset<BlobData>;

/// Where ready-made assets come from: the pack.
template <class Data>
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual bool contains(std::string_view name) const = 0;
    virtual Data load(std::string_view name) const = 0;

    /// The source in use, or null when assets are made from their recipes.
    static inline const AssetSource* current = nullptr;
};

}  // namespace engine
