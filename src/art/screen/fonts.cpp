#include "art/screen/fonts.h"

#include "engine/ui/font.h"

namespace art {

void declareFonts() {
    using engine::Typeface;
    declareFont(Typeface::plain, "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
                "/usr/share/doc/fonts-inter/copyright");
    declareFont(Typeface::book, "/usr/share/fonts/opentype/sortsmill/GoudyBookletter1911.otf",
                "/usr/share/doc/fonts-goudybookletter/copyright");
}

}  // namespace art
