/*
 * Ties the life of OpenGL objects to C++ owners, which create them in constructors and free them
 * in destructors. An OpenGL context must therefore be current at both ends. Geometry joins one
 * vertex array, one vertex buffer and one index buffer; its layout is fixed when it is made, while
 * its data can be replaced.
 */
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

namespace engine::gl {

/// Owns one OpenGL object.
template <void (*create)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { create(1, &name_); }
    // The source is left with name 0, which OpenGL ignores when asked to delete it.
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        // The old object passes to `other` and is freed when that is destroyed.
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle() { destroy(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using TextureObject = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// The sources come without a version line. Throws std::runtime_error with the compiler's words.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(name_); }
    // Gives -1 for a name that is not an active uniform; OpenGL ignores values set there.
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

struct Attribute {
    GLint size;
    GLenum type;
    bool normalised;
    std::size_t offset;
};

/// Vertices and the triangles over them, on the device.
class Geometry {
public:
    /// The attributes take the locations 0, 1, and so on.
    Geometry(std::span<const Attribute> layout, std::size_t stride);

    template <class V>
    void setVertices(std::span<const V> vertices, GLenum usage) {
        // The vertex buffer binding is not part of a vertex array's state, so no array needs to be
        // bound here.
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
    }
    void setIndices(std::span<const std::uint32_t> indices, GLenum usage);
    void draw() const { draw(0, indexCount_); }
    void draw(std::size_t firstIndex, std::size_t count) const;

private:
    VertexArray array_;
    Buffer vertices_, indices_;
    // Zero until indices are set, so drawing before that draws nothing.
    std::size_t indexCount_ = 0;
};

}  // namespace engine::gl
