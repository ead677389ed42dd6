/*
 * Holds the shader for meshes and spots, along with the vertex layout and uniform block that feed
 * it. A MeshUniforms starts from the frame and the shading, its owner fills in the rest, and
 * MeshShader::set sends it as plain rows of four floats. The order of its fields is therefore part
 * of the shader's interface.
 */
#include "engine/render/gl/mesh_shader.h"

namespace engine {
namespace {

// The rows are 4 for toClip, 3 for normals, 6 for light, then one each for colour, offset and
// layers, lightmap placement, fog ramp with alpha, and fog colour. A new field must keep to this
// and renumber the u[] indices.
static_assert(sizeof(MeshUniforms) == 18 * sizeof(Vec4));

// The squared parts of the normal add up to 1 and serve as weights for the three sides it faces. A
// normal of (0.6, 0.8, 0) takes 0.36 of the light from +x and 0.64 from +y. Glow then moves the
// result towards full white.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec2 layerAndGlow;
uniform vec4 u[17];
out vec4 color;
out vec3 uvAndFog;
out float layer;
#ifdef LIGHTMAPPED
out vec3 lightmapUv;
#endif
void main() {
    gl_Position = mat4(u[0], u[1], u[2], u[3]) * vec4(position, 1);
    vec3 n = mat3(u[4].xyz, u[5].xyz, u[6].xyz) * normal;
    vec3 share = n * n / max(dot(n, n), 1e-12);
    vec3 light = share.x * (n.x > 0.0 ? u[7] : u[8]).rgb + share.y * (n.y > 0.0 ? u[9] : u[10]).rgb +
                 share.z * (n.z > 0.0 ? u[11] : u[12]).rgb;
    color = tint * u[13] * vec4(mix(light, vec3(1), layerAndGlow.y), 1);
    uvAndFog = vec3(uv + u[14].xy, gl_Position.w * u[16].x + u[16].y);
    layer = u[14].z < 0.0 ? layerAndGlow.x * 255.0 : u[14].z;
#ifdef LIGHTMAPPED
    lightmapUv = vec3(uv * u[15].xy + u[15].zw, u[14].w);
#endif
})";

// fog[0].z is the least alpha and fog[0].w the cover. Solid shading lifts alpha to 1, while a
// cover of 0 writes no alpha, so the colour is only added.
constexpr std::string_view fragmentShader = R"(
uniform sampler2DArray surfaces;
uniform vec4 fog[2];
in vec4 color;
in vec3 uvAndFog;
in float layer;
#ifdef LIGHTMAPPED
in vec3 lightmapUv;
#endif
out vec4 pixel;
void main() {
    vec4 shown = texture(surfaces, vec3(uvAndFog.xy, layer)) * color;
#ifdef LIGHTMAPPED
    shown.rgb *= texture(surfaces, lightmapUv).rgb * 2.0;
#endif
    float alpha = max(shown.a, fog[0].z);
    pixel = vec4(mix(shown.rgb, fog[1].rgb, clamp(uvAndFog.z, 0.0, 1.0)), fog[0].w) * alpha;
})";

}  // namespace

gl::Geometry makeMeshGeometry() {
    // The entries follow the shader's locations 0 to 4. The last one starts at the layer and takes
    // in the glow after it.
    static constexpr gl::Attribute layout[] = {{3, GL_FLOAT, false, offsetof(MeshVertex, position)},
                                               {2, GL_FLOAT, false, offsetof(MeshVertex, uv)},
                                               {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, tint)},
                                               {4, GL_BYTE, true, offsetof(MeshVertex, normal)},
                                               {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, layer)}};
    return {layout, sizeof(MeshVertex)};
}

MeshUniforms::MeshUniforms(const PaintedFrame& frame, Shading shading)
    : toClip(frame.view.toClip), fogRamp(frame.fogRamp), fogColor(frame.fogColor, 1) {
    if (shading == Shading::transparent || shading == Shading::additive) leastAlpha = 0;
    if (shading == Shading::additive) {
        covers = 0;
        // Fog must fade an additive thing to black, which adds nothing; the real fog colour would
        // brighten the picture.
        fogColor = Vec4(0);
    }
}

void MeshUniforms::setLight(const LightCube& cube) {
    for (std::size_t side = 0; side < cube.size(); ++side) light[side] = Vec4(cube[side], 1);
}

MeshShader::MeshShader(bool lightmapped)
    : program_(vertexShader, fragmentShader, lightmapped ? "#define LIGHTMAPPED\n" : ""),
      values_(program_.uniform("u")),
      fog_(program_.uniform("fog")) {}

void MeshShader::set(const MeshUniforms& uniforms) const {
    const auto* values = reinterpret_cast<const float*>(&uniforms);
    program_.use();
    glUniform4fv(values_, 17, values);
    // Row 16 is sent twice, as u[16] and as fog[0], because both shader stages read it.
    glUniform4fv(fog_, 2, values + offsetof(MeshUniforms, fogRamp) / sizeof(float));
}

}  // namespace engine
