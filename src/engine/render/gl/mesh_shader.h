#pragma once

#include "engine/render/gl/frame.h"
#include "engine/render/gl/gl_objects.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec2 uv;
    Pixel tint;
    std::array<std::int8_t, 3> normal{0, 127, 0};
    std::uint8_t padding = 0;
    std::uint8_t layer = 0, glow = 0;
    std::uint16_t morePadding = 0;
};

gl::Geometry makeMeshGeometry();

/// All that one draw call needs to know, laid out as the shader reads it.
struct MeshUniforms {
    Mat4 toClip{1};
    glm::mat3x4 normalToWorld{1};
    std::array<Vec4, 6> light{Vec4(1), Vec4(1), Vec4(1), Vec4(1), Vec4(1), Vec4(1)};
    Vec4 color{1};
    Vec2 uvOffset{0};
    float layerOverride = -1;
    float lightmapLayer = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
    Vec2 fogRamp{0};
    float leastAlpha = 1;  ///< 1 makes it solid.
    float covers = 1;      ///< 0 adds to what is behind, where 1 hides it.
    Vec4 fogColor{0};

    MeshUniforms(const PaintedFrame& frame, Shading shading);
    void setLight(const LightCube& cube);
};

/// The shader of all that is not scenery. It premultiplies by alpha, so one blend state serves every kind of blending.
class MeshShader {
public:
    explicit MeshShader(bool lightmapped = false);

    void set(const MeshUniforms& uniforms) const;

private:
    gl::Program program_;
    GLint values_, fog_;
};

}  // namespace engine
