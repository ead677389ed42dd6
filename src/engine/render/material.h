#pragma once

#include <optional>

#include "engine/assets/asset.h"

namespace engine {

/// The shaders, each beside the name that finds it.
enum class Shading : std::uint8_t {
    solid,        ///< "Solid": lit; alpha is ignored.
    transparent,  ///< "Transparent": vertex-lit, and blended by the alpha of picture, vertex tint and colour.
    unlit,        ///< "Unlit": solid, and shows its own colours.
    additive,     ///< "Additive": unlit, and adds its light to what is behind it: halos, moonbeams, fire.
    sky,          ///< "Sky": unlit, centred on the camera, behind all that shows of the outdoors. Fog covers it.
};

/// An unknown name is logged, and gives the solid shader.
Shading findShader(std::string_view name);

/// How one renderer's mesh is shown. Every renderer has its own.
struct Material {
    static constexpr int solidQueue = 2000, transparentQueue = 3000;

    Shading shader = Shading::solid;
    /// Multiplies the mesh's colours, glowing ones too. Channels are clamped to 0..1 when drawn.
    Color color;
    /// If set, it is shown in place of every surface of the mesh.
    Texture texture;
    /// Added to the mesh's texture coordinates.
    Vec2 textureOffset{0};
    /// Lower queues are drawn first. Without one, the shader decides: solid or transparent.
    std::optional<int> renderQueue;

    /// Every shader knows `color` as "_TintColor". Null for any other name.
    Color* colorNamed(std::string_view name) { return name == "_TintColor" ? &color : nullptr; }
    bool blends() const { return shader == Shading::transparent || shader == Shading::additive; }
    int queue() const { return renderQueue.value_or(blends() ? transparentQueue : solidQueue); }
};

}  // namespace engine
