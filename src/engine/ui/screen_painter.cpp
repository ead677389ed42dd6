/*
 * Turns the screen layer's draw list into OpenGL draw calls. Each draw takes up the pictures of a
 * newly loaded scene, has the layer refill the list, expands its quads into corners in one buffer,
 * and draws them in runs that can share a call. The OpenGL objects belong to State, which makes
 * them in its constructor or on first use and deletes them in its destructor, so the context must
 * be current at both ends.
 */
#include "engine/ui/screen_painter.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/input/touch.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/screen_element.h"
#include "engine/ui/screen_layer.h"
#include "engine/ui/screen_shaders.h"

namespace engine {
namespace {

using Kind = DrawList::Kind;
using Quad = DrawList::Quad;

// One vertex. The attributes set up in State's constructor read `position` and `uv` together as
// four floats, so these two must stay adjacent, and each Pixel as four bytes.
struct Corner {
    Vec2 position, uv;
    Pixel color, border;
    Vec4 measures;
};
constexpr int cornersPerQuad = 6;

void attachShader(GLuint program, GLenum stage, const char* head, const char* body) {
    const GLuint shader = glCreateShader(stage);
    const std::array sources = {head, body};
    glShaderSource(shader, 2, sources.data(), nullptr);
    // The result is not looked at here: a shader that does not compile makes the link fail, which
    // `makeProgram` checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked by this, and goes when its program is deleted.
    glDeleteShader(shader);
}

GLuint makeProgram(const char* fragment) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, screenShader::vertex, "");
    attachShader(program, GL_FRAGMENT_SHADER, screenShader::fragmentHead, fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver refused the screen's shaders: try a newer driver");
    return program;
}

GLuint makeTexture(GLenum format, int width, int height, const void* texels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, GL_UNSIGNED_BYTE, texels);
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

bool shareADrawCall(const Quad& a, const Quad& b) {
    return a.kind == b.kind && a.texture == b.texture && a.face == b.face;
}

}  // namespace

struct ScreenPainter::State {
    State();
    ~State();

    void takeUpScene();
    void fillBuffer();
    GLuint pictureFor(Texture texture);
    GLuint textureFor(const Quad& quad);
    void drawRun(std::size_t first, std::size_t count);

    // `drawRun` indexes these by Kind, so both must keep the same order. A kind past `shape` uses
    // the program of `shape`.
    std::array<GLuint, 4> programs = {makeProgram(screenShader::flat), makeProgram(screenShader::plate),
                                      makeProgram(screenShader::picture), makeProgram(screenShader::distanceField)};
    std::array<GLint, 4> screenUniforms{};
    // Indexed by a quad's face; 0 until a glyph of that face is first drawn.
    std::array<GLuint, 2> fonts{};
    std::unordered_map<std::uint32_t, GLuint> pictures;
    GLuint vertexArray = 0, buffer = 0;
    DrawList list;
    std::vector<Corner> corners;
};

ScreenPainter::State::State() {
    for (std::size_t i = 0; i < programs.size(); ++i) screenUniforms[i] = glGetUniformLocation(programs[i], "screen");
    corners.reserve(list.quads().capacity() * cornersPerQuad);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vertexArray);
    // Each attribute pointer records the buffer bound when it is set, so this must come before
    // them.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto attribute = [](GLuint index, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // Bytes are normalised, so that 255 reaches the shader as 1.0; floats pass unchanged.
        glVertexAttribPointer(index, 4, type, type != GL_FLOAT, sizeof(Corner), reinterpret_cast<const void*>(offset));
    };
    attribute(0, GL_FLOAT, offsetof(Corner, position));
    attribute(1, GL_UNSIGNED_BYTE, offsetof(Corner, color));
    attribute(2, GL_UNSIGNED_BYTE, offsetof(Corner, border));
    attribute(3, GL_FLOAT, offsetof(Corner, measures));
    glBindVertexArray(0);
}

ScreenPainter::State::~State() {
    for (GLuint program : programs) glDeleteProgram(program);
    for (const auto& picture : pictures) glDeleteTextures(1, &picture.second);
    // OpenGL ignores the name 0, so a face that was never drawn needs no check.
    glDeleteTextures(GLsizei(fonts.size()), fonts.data());
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void ScreenPainter::State::fillBuffer() {
    // Two triangles that share the diagonal from (0, 0) to (1, 1).
    static const std::array<Vec2, cornersPerQuad> unitSquare = {{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    const auto within = [](const Rect& rect, Vec2 at) {
        return Vec2(rect.x + at.x * rect.width, rect.y + at.y * rect.height);
    };
    corners.clear();
    for (const Quad& quad : list.quads()) {
        const Pixel color = toPixel(quad.color), border = toPixel(quad.border);
        for (Vec2 at : unitSquare)
            corners.push_back({within(quad.place, at), within(quad.part, at), color, border, quad.measures});
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Giving the buffer new storage each time spares the driver from waiting for draws that still
    // read the old contents.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(Corner)), corners.data(), GL_STREAM_DRAW);
}

GLuint ScreenPainter::State::textureFor(const Quad& quad) {
    if (quad.kind == Kind::glyph) {
        GLuint& name = fonts[std::size_t(quad.face)];
        if (!name) name = makeTexture(GL_ALPHA, Font::atlasWidth, Font::atlasHeight, findFont(quad.face)->atlas.data());
        return name;
    }
    return pictureFor(quad.texture);
}

GLuint ScreenPainter::State::pictureFor(Texture texture) {
    // A new key starts at 0, a name OpenGL never gives out, which marks a picture not yet
    // uploaded.
    GLuint& name = pictures[texture.id()];
    if (!name) {
        const PictureData& picture = texture.data();
        name = makeTexture(GL_RGBA, picture.width, picture.height, picture.pixels.data());
        // `glTexImage2D` has copied the pixels by now, so this must not move above the upload.
        texture.releaseData();
    }
    return name;
}

/// Lets the last scene's pictures go, and fetches all of this one's, so that none causes a hitch when it first shows.
void ScreenPainter::State::takeUpScene() {
    // The map is emptied along with the textures; a name left in it would pass for an uploaded
    // picture.
    for (const auto& picture : std::exchange(pictures, {})) glDeleteTextures(1, &picture.second);
    for (Texture texture : screenLayer().sparePictures) pictureFor(texture);
    for (Object root : world().roots()) {
        root.forEachInTree([&](Object object) {
            if (const auto* element = object.get<ScreenElement>(); element && element->texture)
                pictureFor(element->texture);
        });
    }
}

void ScreenPainter::State::drawRun(std::size_t first, std::size_t count) {
    // The first quad speaks for the whole run, as `shareADrawCall` has matched the others to it.
    const Quad& quad = list.quads()[first];
    const auto program = std::size_t(std::min(quad.kind, Kind::shape));
    glUseProgram(programs[program]);
    glUniform2f(screenUniforms[program], screenSize().x, screenSize().y);
    // This may upload the texture first, in the middle of drawing.
    if (quad.kind >= Kind::picture) glBindTexture(GL_TEXTURE_2D, textureFor(quad));
    glDrawArrays(GL_TRIANGLES, GLint(first * cornersPerQuad), GLsizei(count * cornersPerQuad));
}

ScreenPainter::ScreenPainter() : state_(std::make_unique<State>()) {}
// Defined here because the header only declares State, and `unique_ptr` needs the whole type to
// delete it.
ScreenPainter::~ScreenPainter() = default;

int ScreenPainter::draw() {
    // Clears the flag, so this happens once per scene, and comes before the early return, so
    // pictures are fetched even while nothing shows.
    if (std::exchange(screenLayer().sceneIsNew, false)) state_->takeUpScene();
    screenLayer().draw(state_->list);
    const std::vector<Quad>& quads = state_->list.quads();
    if (quads.empty()) return 0;

    glViewport(0, 0, GLsizei(screenSize().x), GLsizei(screenSize().y));
    glEnable(GL_BLEND);
    // The shaders have already multiplied colour by alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(state_->vertexArray);
    state_->fillBuffer();
    int calls = 0;
    // Only neighbours are joined, which keeps the order from back to front. With equal textures
    // and faces, the kinds plate, glyph, glyph, plate take three calls.
    for (std::size_t first = 0, end = 0; first < quads.size(); first = end, ++calls) {
        while (end < quads.size() && shareADrawCall(quads[first], quads[end])) ++end;
        state_->drawRun(first, end - first);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace engine
