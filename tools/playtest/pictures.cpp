/*
 * Draws the game off screen and saves chosen frames as numbered PNG files. Both ways of taking a
 * picture draw afresh and read the screen back, then share one writer that numbers and names the
 * file.
 */
#include "playtest/pictures.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

/// "held CarKey" becomes "held-car-key".
std::string plain(std::string_view name) {
    std::string text;
    // A hyphen goes in only between a lower-case letter and a capital, so the space in "held
    // CarKey" gives one hyphen and not two.
    bool afterLowerCase = false;
    for (const unsigned char letter : name) {
        if (afterLowerCase && std::isupper(letter)) text += '-';
        text += std::isalnum(letter) ? char(std::tolower(letter)) : '-';
        afterLowerCase = std::islower(letter);
    }
    return text;
}

}  // namespace

Pictures::Pictures() : screen_(int(options().size.x), int(options().size.y)) {
    // The link resolves to the running program, so the pack is found whatever the working
    // directory is.
    auto file = std::filesystem::read_symlink("/proc/self/exe").replace_filename("morvid.pack");
    if (std::filesystem::exists(file)) {
        pack_.emplace(file);
    } else {
        logWarning("There is no {}: the pictures will lack baked light", file.string());
    }
}

void Pictures::take(std::string_view name) {
    draw();
    write(screen_.read(), name);
}

bool Pictures::takeUnlessDark(std::string_view name) {
    draw();
    const PictureData picture = screen_.read();
    const auto isLit = [](const Pixel& pixel) { return pixel.r + pixel.g + pixel.b > 80; };
    // At least an eighth of the pixels must be lit: 115200 of them at 1280 by 720.
    if (std::count_if(picture.pixels.begin(), picture.pixels.end(), isLit) < picture.width * picture.height / 8)
        return false;
    write(picture, name);
    return true;
}

void Pictures::write(const PictureData& picture, std::string_view name) {
    // The count goes up only here, so a picture refused as too dark leaves no hole in the
    // numbering.
    writePng(picture, std::filesystem::path(options().shots) / fmt::format("{:03}-{}.png", ++taken_, plain(name)));
}

}  // namespace playtest
