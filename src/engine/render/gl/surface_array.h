#pragma once

#include "engine/assets/asset.h"
#include "engine/render/gl/gl_objects.h"

namespace engine {

/// Every surface as one layer of one texture, so that a change of surface never breaks a draw call.
class SurfaceArray {
public:
    static constexpr int side = 256;
    /// The layers that are always there: plain white, and a soft white spot for particles and shadows.
    static constexpr std::uint8_t white = 0, spot = 1;

    /// A texture keeps its layer for good. One of another size is scaled to fit.
    std::uint8_t layerOf(Texture texture);
    /// Binds the array to the active unit, and sends the layers that are new.
    void bind();
    /// Frees the device's copy until the next `bind`.
    void release();

private:
    void send(std::size_t layer) const;

    gl::TextureObject texture_;
    std::vector<Texture> layers_{2};
    std::vector<std::uint8_t> layerById_;
    std::size_t capacity_ = 0, sent_ = 0;
};

}  // namespace engine
