/*
 * Gives textures a layer number on request and sends their pixels later. layerOf only records the
 * texture, so it can run while meshes are prepared or a frame is gathered; bind then makes room
 * and uploads what is new. Numbers never change once given, which matters because they are written
 * into vertex data.
 */
#include "engine/render/gl/surface_array.h"

#include "engine/core/grid.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int side = SurfaceArray::side, levels = 7;
constexpr std::size_t mostLayers = 256;  // all that WebGL2 promises
constexpr std::size_t spareLayers = 4;   // for textures that materials take on in play

template <class PixelAt>
std::vector<Pixel> square(int size, PixelAt pixelAt) {
    std::vector<Pixel> pixels(std::size_t(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) pixels[gridIndex(x, y, size)] = pixelAt(x, y);
    return pixels;
}

Pixel spotPixel(int x, int y) {
    // Measures from the pixel's middle, scaled so that the edges lie at -1 and 1. Alpha reaches 0
    // at 0.97, just inside the edge, so the square's outline does not show.
    const float fromCenter = glm::length((Vec2(x, y) + 0.5f) * (2.0f / side) - 1.0f);
    return {255, 255, 255, std::uint8_t(255 * (1 - glm::smoothstep(0.0f, 0.97f, fromCenter)))};
}

std::vector<Pixel> fitted(const PictureData& picture) {
    if (picture.pixels.empty()) return std::vector<Pixel>(side * side, Pixel{255, 255, 255, 255});
    return square(side, [&](int x, int y) {
        // Takes the nearest source pixel without blending. From a picture 64 wide, columns 0 to 3
        // all read column 0, and column 255 reads 63.
        return picture.pixels[gridIndex(x * picture.width / side, y * picture.height / side, picture.width)];
    });
}

std::vector<Pixel> halved(const std::vector<Pixel>& pixels, int size) {
    return square(size / 2, [&](int x, int y) {
        const Pixel* p = &pixels[gridIndex(2 * x, 2 * y, size)];
        auto mean = [&](std::uint8_t Pixel::*c) {
            // Adding 2 rounds to the nearest value instead of down: 1, 2, 2, 2 gives 9 / 4 = 2.
            return std::uint8_t((p[0].*c + p[1].*c + p[size].*c + p[size + 1].*c + 2) / 4);
        };
        return Pixel{mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    });
}

}  // namespace

std::uint8_t SurfaceArray::layerOf(Texture texture) {
    if (!texture) return white;
    if (texture.id() >= layerById_.size()) layerById_.resize(texture.id() + 1, white);
    std::uint8_t& layer = layerById_[texture.id()];
    // White doubles as the mark for a texture that has no layer yet.
    if (layer != white) return layer;
    if (layers_.size() == mostLayers) {
        logError("There are too many surfaces to show \"{}\"", texture.name());
        // Storing the spot layer means that the error is logged once per texture, not at each
        // request.
        return layer = spot;
    }
    layers_.push_back(texture);
    return layer = std::uint8_t(layers_.size() - 1);
}

void SurfaceArray::bind() {
    // Storage made by glTexStorage3D cannot grow, so a larger texture replaces it and sending
    // starts again from layer 0. Ten layers make room for 14.
    if (layers_.size() > capacity_) {
        capacity_ = std::min(layers_.size() + spareLayers, mostLayers);
        sent_ = 0;
        texture_ = {};
        glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_RGBA8, side, side, GLsizei(capacity_));
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    while (sent_ < layers_.size()) send(sent_++);
}

void SurfaceArray::release() {
    texture_ = {};
    // Zero capacity makes the next bind build the texture anew; the layer numbers stay as they
    // were.
    capacity_ = 0;
}

void SurfaceArray::send(std::size_t layer) const {
    std::vector<Pixel> pixels = layer == spot ? square(side, spotPixel) : fitted(layers_[layer].data());
    layers_[layer].releaseData();
    for (int level = 0, size = side; level < levels; ++level, size /= 2) {
        // Writes to whichever array is bound, so bind attaches the texture before it calls this.
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, GLint(layer), size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
        pixels = halved(pixels, size);
    }
}

}  // namespace engine
