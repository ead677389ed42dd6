#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/asset.h"

namespace engine {

/// An OpenGL ES 3 context that needs no display, current for as long as it lives: for tests and tools.
class Offscreen {
public:
    /// Throws std::runtime_error if the machine has no such context to give.
    Offscreen(int width, int height);
    ~Offscreen();

    int width() const { return width_; }
    int height() const { return height_; }
    /// Waits until everything has been drawn.
    void finish() const;
    PictureData read() const;

private:
    struct Context;
    std::unique_ptr<Context> context_;
    int width_, height_;
};

/// Makes the folder if need be. Throws std::runtime_error if the file cannot be written.
void writePng(const PictureData& picture, const std::filesystem::path& file);

}  // namespace engine
