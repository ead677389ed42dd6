#pragma once

#include "engine/render/gl/frame.h"
#include "engine/render/gl/surface_array.h"

namespace engine {

/// Draws the baked scenery that is in sight, room by room, from a list of triangles that is made anew each frame.
class SceneryPass {
public:
    SceneryPass();

    /// An empty scenery draws nothing.
    void load(Scenery scenery, SurfaceArray& surfaces);
    /// Finds the clusters in sight and sends their triangles.
    void gather(const PaintedFrame& frame);
    /// Draws what shows of one of the frame's seen rooms.
    void draw(std::size_t seenRoom, PaintedFrame& frame);
    /// Draws a triangle with every shader. Drivers compile one when it is first used, and this is a better time.
    void warmUp();

private:
    struct Shader {
        explicit Shader(std::string_view defines);

        gl::Program program;
        GLint toClip, fogColor, fogRamp;
    };

    /// One draw call.
    struct Batch {
        std::size_t seenRoom;
        SceneryDetail detail;
        std::size_t firstIndex, indexCount;
    };

    void chooseClusters(const Visibility::SeenRoom& room, const PaintedFrame& frame);

    std::array<Shader, sceneryDetailCount> shaders_;
    gl::Geometry geometry_;
    gl::TextureObject lightmap_;

    std::vector<std::uint32_t> indices_;
    std::vector<SceneryCluster> clusters_;
    std::vector<SceneryRoom> rooms_;

    std::vector<std::tuple<SceneryDetail, float, std::uint32_t>> chosen_;  ///< Clusters, in the order of drawing.
    std::vector<bool> isWhollyDrawn_;                                      ///< By cluster.
    std::vector<Batch> batches_;
    std::vector<std::uint32_t> chosenIndices_;
};

}  // namespace engine
