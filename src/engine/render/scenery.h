#pragma once

#include "engine/assets/bytes.h"
#include "engine/render/probe_grid.h"

namespace engine {

/// Large faces take their light from the lightmap and small ones from their vertices. The two are multiplied: the
/// one that is not in use is neutral.
struct SceneryVertex {
    Vec3 position;
    Vec2 uv;
    std::array<std::uint16_t, 2> lightmapUv{};
    Pixel tint;  ///< Its alpha is an index into the scenery's surfaces.
    Pixel light;
};

/// The pictures that a triangle needs. Each one that it can do without is a large part of a pixel's cost.
enum class SceneryDetail : std::uint32_t { plain, textured, lightmapped };
inline constexpr std::size_t sceneryDetailCount = 3;

/// A run of triangles that is shown or left out as a whole.
struct SceneryCluster {
    Bounds bounds;
    std::uint32_t firstIndex = 0, indexCount = 0;
    std::uint32_t renderer = 0;  ///< Its place among the scene's fixed renderers.
    SceneryDetail detail = SceneryDetail::plain;
};

struct SceneryRoom {
    std::vector<std::uint32_t> clusters;  ///< Those that show from inside it.
    ProbeGrid light;
};

/// What the baker makes of a scene's fixed renderers and lights.
struct Scenery {
    std::uint64_t fingerprint = 0;      ///< Of the scene that it was baked from.
    std::vector<std::string> surfaces;  ///< Names of textures; an empty one is plain white.
    std::vector<SceneryVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SceneryCluster> clusters;
    std::vector<SceneryRoom> rooms;  ///< By RoomId.
    PictureData lightmap;
};

/// The name of the blob that holds a scene's scenery.
std::string sceneryName(std::string_view scene);

BlobData encodeScenery(const Scenery& scenery);
/// Throws MalformedData.
Scenery decodeScenery(Bytes bytes);

}  // namespace engine
