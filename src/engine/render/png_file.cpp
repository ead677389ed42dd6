#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/render/offscreen.h"

namespace engine {

void writePng(const PictureData& picture, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    stbi_flip_vertically_on_write(true);
    stbi_write_force_png_filter = 1;  // trying every filter on every row takes five times as long
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.pixels.data(), 0))
        throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace engine
