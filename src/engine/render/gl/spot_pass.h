#pragma once

#include "engine/render/gl/mesh_shader.h"

namespace engine {

class Particles;

/// Draws what is made of soft round spots: contact shadows and particles.
class SpotPass {
public:
    explicit SpotPass(const MeshShader& shader);

    void drawShadows(PaintedFrame& frame);
    void drawParticles(PaintedFrame& frame);
    /// Draws a spot that cannot be seen. Drivers compile a shader when it is first used, and this is a better time.
    void warmUp(PaintedFrame& frame);

private:
    void addSpot(Vec3 center, Vec3 right, Vec3 up, Color color);
    void draw(const Particles& emitter, PaintedFrame& frame);
    void flush(const MeshUniforms& uniforms, PaintedFrame& frame);

    const MeshShader& shader_;
    gl::Geometry geometry_;
    std::vector<MeshVertex> vertices_;
};

}  // namespace engine
