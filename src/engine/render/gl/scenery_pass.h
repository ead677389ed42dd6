#pragma once

#include "engine/render/gl/frame.h"
#include "engine/render/gl/surface_array.h"

namespace engine {

/// Draws all of the baked scenery that is in sight with one call, from a list of triangles made anew each frame.
class SceneryPass {
public:
    SceneryPass();

    /// An empty scenery draws nothing.
    void load(Scenery scenery, SurfaceArray& surfaces);
    void draw(PaintedFrame& frame);
    bool seesSky(const Visibility& visibility) const;

private:
    void chooseClusters(const PaintedFrame& frame);

    gl::Program program_;
    GLint toClip_, fogColor_, fogRamp_;
    gl::Geometry geometry_;
    gl::TextureObject lightmap_;

    std::vector<std::uint32_t> indices_;
    std::vector<SceneryCluster> clusters_;
    std::vector<SceneryRoom> rooms_;

    std::vector<std::pair<float, std::uint32_t>> chosen_;  ///< Clusters, each after its distance.
    std::vector<bool> isChosen_;
    std::vector<std::uint32_t> chosenIndices_;
};

}  // namespace engine
