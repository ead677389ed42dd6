#pragma once

#include "engine/assets/asset.h"

/// The light and the air of the current scene. A scene load resets all of it.
namespace engine {

/// Lights are baked: add them while the scene is built. They cost nothing in play, and never move or switch.
struct Light {
    enum class Kind : std::uint8_t { point, spot, moon };

    Kind kind = Kind::point;
    Vec3 position{0};          ///< Keep it outside solid meshes. Glowing faces cast no shadow, so a flame may hold it.
    Vec3 direction{0, -1, 0};  ///< The way a spot or the moon shines.
    Color color = rgb(0xffc98a);
    float intensity = 1;     ///< At 1, a face that is near it and turned to it shows its full colour.
    float range = 12;        ///< Where it has faded to nothing. The moon does not fade.
    float softness = 0.3f;   ///< The radius of the source; for the moon, as seen from 10 units away.
    float coneDegrees = 90;  ///< A spot's full width.
};

void addLight(const Light& light);

/// How white looks where no light reaches; darker in corners. A room may have its own: see rooms.h.
void setAmbientLight(Color color);

/// Linear in the distance from the camera.
struct Fog {
    bool on = false;
    Color color = rgb(0x0b0d12);
    float startDistance = 1;
    float endDistance = 17;
};

Fog& fog();

/// The pictures that `Renderer::lightmapIndex` counts in. Mid-grey leaves a colour as it is.
std::vector<Texture>& sceneLightmaps();

}  // namespace engine
