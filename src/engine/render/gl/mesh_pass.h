#pragma once

#include "engine/render/gl/mesh_shader.h"
#include "engine/render/gl/surface_array.h"

namespace engine {

/// Draws the renderers that are not part of the baked scenery, one call each.
class MeshPass {
public:
    /// The parts of a frame, in the order in which they are drawn. Solid things are nearby in the eye's own room.
    enum class Phase : std::uint8_t { hand, nearby, elsewhere, sky, late };

    explicit MeshPass(SurfaceArray& surfaces) : surfaces_(surfaces) {}

    /// Sends every mesh that the scene may come to show, so that none causes a hitch.
    void prepare(const Stage& stage);
    /// Finds the renderers in sight and puts them in order.
    void gather(const PaintedFrame& frame);
    void draw(Phase phase, PaintedFrame& frame);
    /// Draws some solid mesh: see SceneryPass.
    void warmUp(const PaintedFrame& frame);

    const MeshShader& shader() const { return shader_; }

private:
    struct DeviceMesh {
        gl::Geometry geometry;
        Bounds bounds;
    };

    struct Entry {
        Phase phase;
        int queue;
        float order;
        Renderer* renderer;
    };

    const DeviceMesh& onDevice(Mesh mesh);
    void place(Renderer& renderer, const Stage& stage);
    MeshUniforms uniformsOf(const Entry& entry, const PaintedFrame& frame);
    const MeshShader& shaderFor(const MeshUniforms& uniforms);

    SurfaceArray& surfaces_;
    MeshShader shader_;
    std::optional<MeshShader> lightmappedShader_;
    std::vector<std::optional<DeviceMesh>> meshes_;  ///< By the mesh's id.
    std::vector<Entry> entries_;
};

/// Solid things write depth; blended ones do not.
void setBlending(bool blends);

}  // namespace engine
