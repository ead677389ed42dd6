/*
 * Draws baked scenery from one fixed vertex buffer and an index buffer that is refilled as the
 * view changes. load takes over the scenery and resolves its surfaces to layers. gather then walks
 * the seen rooms, lets chooseClusters pick and sort the clusters of each, and joins their indices
 * into batches. It also sets the uniforms and binds the lightmap, so draw only has to choose a
 * program and a range of indices, and must come after gather.
 */
#include "engine/render/gl/scenery_pass.h"

#include <algorithm>

#include "engine/assets/pack_format.h"

namespace engine {
namespace {

constexpr gl::Attribute layout[] = {{3, GL_FLOAT, false, offsetof(SceneryVertex, position)},
                                    {2, GL_FLOAT, false, offsetof(SceneryVertex, uv)},
                                    {2, GL_UNSIGNED_SHORT, true, offsetof(SceneryVertex, lightmapUv)},
                                    {4, GL_UNSIGNED_BYTE, true, offsetof(SceneryVertex, tint)},
                                    {4, GL_UNSIGNED_BYTE, true, offsetof(SceneryVertex, light)}};

// Colours and light both stay as the eye sees them. Their product is the same as that of the linear values, encoded,
// so the gamma curve costs nothing here.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 lightmapUv;
layout(location = 3) in vec4 tint;
layout(location = 4) in vec4 light;
uniform mat4 toClip;
uniform vec2 fogRamp;
out vec4 uvs, colorAndFog;
out float layer;
void main() {
    gl_Position = toClip * vec4(position, 1);
    uvs = vec4(uv, lightmapUv);
    colorAndFog = vec4(tint.rgb * light.rgb * 2.0, gl_Position.w * fogRamp.x + fogRamp.y);
    layer = tint.a * 255.0;
})";

// PICTURES counts the textures that are read: none, the surface, or the surface and the lightmap.
// A batch's detail picks the shader by the same number.
constexpr std::string_view fragmentShader = R"(
uniform sampler2DArray surfaces;
uniform sampler2D lightmap;
uniform vec3 fogColor;
in vec4 uvs, colorAndFog;
in float layer;
out vec4 pixel;
void main() {
    vec3 color = colorAndFog.rgb;
#if PICTURES > 0
    color *= texture(surfaces, vec3(uvs.xy, layer)).rgb;
#endif
#if PICTURES > 1
    color *= texture(lightmap, uvs.zw).rgb * 2.0;
#endif
    pixel = vec4(mix(color, fogColor, clamp(colorAndFog.a, 0.0, 1.0)), 1);
})";

}  // namespace

SceneryPass::Shader::Shader(std::string_view defines)
    : program(vertexShader, fragmentShader, defines),
      toClip(program.uniform("toClip")),
      fogColor(program.uniform("fogColor")),
      fogRamp(program.uniform("fogRamp")) {
    program.use();
    // Shaders that never read the lightmap have no such active uniform, and GL ignores a value
    // sent to location -1.
    glUniform1i(program.uniform("lightmap"), lightmapUnit);
}

SceneryPass::SceneryPass()
    : shaders_{Shader("#define PICTURES 0\n"), Shader("#define PICTURES 1\n"), Shader("#define PICTURES 2\n")},
      geometry_(layout, sizeof(SceneryVertex)) {
    batches_.reserve(mostRooms);
}

void SceneryPass::load(Scenery scenery, SurfaceArray& surfaces) {
    std::vector<std::uint8_t> layers;
    for (const std::string& name : scenery.surfaces) layers.push_back(surfaces.layerOf(surfaceNamed(name)));
    // The tint's alpha arrives as an index into the scenery's own list of surfaces and leaves as a
    // layer of the array. With layers {5, 6, 9}, an alpha of 2 becomes 9. The vertex shader reads
    // it back as the layer.
    for (SceneryVertex& vertex : scenery.vertices) vertex.tint.a = layers[vertex.tint.a];
    geometry_.setVertices<SceneryVertex>(scenery.vertices, GL_STATIC_DRAW);

    glActiveTexture(GL_TEXTURE0 + lightmapUnit);
    glBindTexture(GL_TEXTURE_2D, lightmap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, scenery.lightmap.width, scenery.lightmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, scenery.lightmap.pixels.data());
    // Only level 0 is supplied, and GL's default minifying filter wants mipmaps; without this line
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes the surface unit active again, so that later binds do not replace the lightmap.
    glActiveTexture(GL_TEXTURE0 + surfaceUnit);

    indices_ = std::move(scenery.indices);
    clusters_ = std::move(scenery.clusters);
    rooms_ = std::move(scenery.rooms);
    chosen_.reserve(clusters_.size());
    isWhollyDrawn_.resize(clusters_.size());
    chosenIndices_.reserve(indices_.size());
}

void SceneryPass::chooseClusters(const Visibility::SeenRoom& room, const PaintedFrame& frame) {
    const auto& renderers = frame.stage.fixedRenderers();
    chosen_.clear();
    for (std::uint32_t index : rooms_[room.id].clusters) {
        const SceneryCluster& cluster = clusters_[index];
        // The test against the renderers' count comes before the look-up below, which would
        // otherwise read past the end.
        if (isWhollyDrawn_[index] || !room.shows(cluster.bounds) || cluster.renderer >= renderers.size()) continue;
        const Renderer* renderer = renderers[cluster.renderer].component();
        // Baked triangles still follow their renderer: once it stops running, its clusters are
        // left out.
        if (!renderer || !renderer->isRunning()) continue;
        // A cluster taken through a window as large as the screen needs no second drawing for a
        // later room. One seen through a smaller window may show elsewhere too, so it stays open
        // to choice.
        isWhollyDrawn_[index] = room.window.isWholeScreen();
        // By the farthest corner, so that furniture comes before the walls and floors that it hides.
        const Vec3 farthest = glm::abs(cluster.bounds.center() - frame.view.eye) + cluster.bounds.size() * 0.5f;
        // The squared length is enough for sorting. With the eye at the origin, a chair at (2,
        // -0.5, 0) of size 1 gives (2.5, 1, 0.5) and 7.5; a flat floor 10 wide and 1 below gives
        // (5, 1, 5) and 51, so the chair goes first.
        chosen_.emplace_back(cluster.detail, glm::dot(farthest, farthest), index);
    }
    // Sorts by detail before distance, which keeps clusters that share a shader together and
    // leaves a room at most one batch per detail.
    std::sort(chosen_.begin(), chosen_.end());
}

void SceneryPass::gather(const PaintedFrame& frame) {
    batches_.clear();
    // The batches are already cleared, so draw finds nothing to do after this return.
    if (rooms_.empty()) return;
    chosenIndices_.clear();
    std::fill(isWhollyDrawn_.begin(), isWhollyDrawn_.end(), false);
    const auto& seen = frame.visibility.seenRooms();
    for (std::size_t room = 0; room < seen.size(); ++room) {
        chooseClusters(seen[room], frame);
        for (const auto& entry : chosen_) {
            const SceneryCluster& cluster = clusters_[std::get<std::uint32_t>(entry)];
            // A batch begins where the room or the detail changes, at the current end of the index
            // list. Its count then grows with each cluster appended.
            if (batches_.empty() || batches_.back().seenRoom != room || batches_.back().detail != cluster.detail)
                batches_.push_back({room, cluster.detail, chosenIndices_.size(), 0});
            const auto first = indices_.begin() + cluster.firstIndex;
            chosenIndices_.insert(chosenIndices_.end(), first, first + cluster.indexCount);
            batches_.back().indexCount += cluster.indexCount;
        }
    }
    geometry_.setIndices(chosenIndices_, GL_STREAM_DRAW);

    // Uniforms belong to a program, so each shader needs its own copy of the frame's values.
    for (const Shader& shader : shaders_) {
        shader.program.use();
        glUniformMatrix4fv(shader.toClip, 1, GL_FALSE, &frame.view.toClip[0][0]);
        glUniform3fv(shader.fogColor, 1, &frame.fogColor.x);
        glUniform2fv(shader.fogRamp, 1, &frame.fogRamp.x);
    }
    glActiveTexture(GL_TEXTURE0 + lightmapUnit);
    glBindTexture(GL_TEXTURE_2D, lightmap_);
    glActiveTexture(GL_TEXTURE0 + surfaceUnit);
}

void SceneryPass::warmUp() {
    if (indices_.size() < 3) return;
    // This replaces the index buffer, so gather has to run again before draw can use its batches.
    geometry_.setIndices(std::span(indices_).first(3), GL_STREAM_DRAW);
    for (const Shader& shader : shaders_) {
        shader.program.use();
        geometry_.draw();
    }
}

void SceneryPass::draw(std::size_t seenRoom, PaintedFrame& frame) {
    for (const Batch& batch : batches_) {
        // seenRoom is a position in the frame's list of seen rooms, not a room's id. A room
        // without batches costs no draw call.
        if (batch.seenRoom != seenRoom) continue;
        shaders_[std::size_t(batch.detail)].program.use();
        geometry_.draw(batch.firstIndex, batch.indexCount);
        ++frame.drawCalls;
    }
}

}  // namespace engine
