/*
 * Maps characters to glyph numbers and stores each typeface as a Blob that is read directly as a
 * Font. Declaring a typeface registers functions that make its bytes from the files; findFont then
 * looks the bytes up by name.
 */
#include "engine/ui/font.h"

#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

// Indexed by the value of Typeface, so the order has to match.
constexpr std::array<std::string_view, 2> fontNames = {"font/plain", "font/book"};

BlobData readFile(const std::filesystem::path& path) {
    // Opened at its end, so that tellg gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw std::runtime_error("cannot read " + path.string() + ": run scripts/install-packages");
    BlobData bytes(std::size_t(file.tellg()));
    file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    return bytes;
}

}  // namespace

std::size_t Font::indexOf(char32_t character) {
    // 'A' is 65 - 32 = 33, the first extra character is 95, and an unknown one gets 31, the
    // question mark.
    if (character >= ' ' && character <= '~') return character - ' ';
    const std::size_t extra = extraCharacters.find(character);
    return extra == std::u32string_view::npos ? '?' - ' ' : 95 + extra;
}

char32_t Font::characterAt(std::size_t index) {
    return index < 95 ? char32_t(' ' + index) : extraCharacters[index - 95];
}

void declareFont(Typeface face, std::filesystem::path file, std::filesystem::path licence) {
    const std::string name(fontNames[std::size_t(face)]);
    Blob::declare(name, [file] { return makeFont(readFile(file)); });
    Blob::declare(name + "/licence", [licence] { return readFile(licence); });
}

const Font* findFont(Typeface face) {
    const BlobData& bytes = Blob::named(fontNames[std::size_t(face)]).data();
    // The size is the only check of the layout: a change to Font that keeps its size goes
    // unnoticed in bytes made earlier.
    return bytes.size() == sizeof(Font) ? reinterpret_cast<const Font*>(bytes.data()) : nullptr;
}

}  // namespace engine
