/*
 * Fills the viewport with one texture of random pixels, using a program, a texture and an empty
 * vertex array that are made once in the constructor. Both construction and drawing need a current
 * OpenGL context.
 */
#include "engine/render/yardstick.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/render/gl/gl_objects.h"

namespace engine {

struct Yardstick::State {
    // The corners come from the vertex number alone: 0 to 3 give uv (0,0), (1,0), (0,1) and (1,1),
    // which are stretched to -1 to 1.
    gl::Program program{
        "out vec2 uv; void main() { uv = vec2(gl_VertexID & 1, gl_VertexID >> 1); gl_Position = vec4(uv * 2.0 - 1.0, "
        "0, 1); }",
        "uniform sampler2D picture; in vec2 uv; out vec4 pixel; void main() { pixel = texture(picture, uv); }"};
    gl::VertexArray noAttributes;
    gl::TextureObject picture;
};

Yardstick::Yardstick() : state_(std::make_unique<State>()) {
    constexpr int side = 256;
    std::vector<std::uint32_t> noise(side * side);
    Random random;
    for (std::uint32_t& pixel : noise) pixel = std::uint32_t(random.next());
    glBindTexture(GL_TEXTURE_2D, state_->picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, noise.data());
    // The default filter reads mipmaps, and with only level 0 uploaded the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

Yardstick::~Yardstick() = default;

void Yardstick::draw() const {
    glDisable(GL_BLEND);
    glClear(GL_COLOR_BUFFER_BIT);
    state_->program.use();
    glBindTexture(GL_TEXTURE_2D, state_->picture);
    glBindVertexArray(state_->noAttributes);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine
