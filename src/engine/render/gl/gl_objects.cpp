/*
 * Builds shader programs and sets up, fills and draws indexed triangle meshes. Both shaders of a
 * program get the same preamble and defines ahead of their source. Geometry records its layout
 * once in a vertex array, so drawing only has to bind that array.
 */
#include "engine/render/gl/gl_objects.h"

#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

// Lower precisions save nothing on a software rasteriser, where the conversions double the cost of a pixel.
constexpr std::string_view preamble =
    "#version 300 es\nprecision highp float; precision highp sampler2D; precision highp sampler2DArray;\n";

void attach(GLuint program, GLenum kind, std::string_view defines, std::string_view body) {
    const std::string source = std::string(preamble).append(defines).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deleting only marks the shader while it is attached; it goes when the program does. Compile
    // errors are not checked here, but surface as a failed link.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : name_(glCreateProgram()) {
    attach(name_, GL_VERTEX_SHADER, defines, vertexSource);
    attach(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[512] = {};
    glGetProgramInfoLog(name_, sizeof log, nullptr, log);
    // The destructor does not run when a constructor throws, so the program is freed by hand.
    glDeleteProgram(name_);
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log);
}

Geometry::Geometry(std::span<const Attribute> layout, std::size_t stride) {
    // The vertex array must be bound first: it records the index buffer binding, and each
    // attribute call records the vertex buffer bound at that time.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const Attribute& attribute : layout) {
        glVertexAttribPointer(location, attribute.size, attribute.type, attribute.normalised, GLsizei(stride),
                              reinterpret_cast<const void*>(attribute.offset));
        glEnableVertexAttribArray(location++);
    }
}

void Geometry::setIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    // Without this the data would go to the index buffer of whichever array was bound last.
    glBindVertexArray(array_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    indexCount_ = indices.size();
}

void Geometry::draw(std::size_t firstIndex, std::size_t count) const {
    glBindVertexArray(array_);
    // The offset is in bytes: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine::gl
