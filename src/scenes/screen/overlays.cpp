/*
 * Lays black pictures and title lettering over the screen, each as a ScreenPicture whose depth
 * comes from the shared scale, so titles at 40 come in front of black at 30.
 */
#include "scenes/screen/overlays.h"

#include "art/screen/fonts.h"
#include "engine/ui/screen_picture.h"

namespace scenes {

Object makeBlackScreen(Object object) {
    auto& picture = object.add<ScreenPicture>();
    picture.layout = Layout::fullScreen();
    picture.depth = depth::black;
    picture.plate.fill = rgb(0x000000);
    return object;
}

Object addTitle(Object parent, std::string_view text, Color color) {
    art::declareFonts();
    // The object is named after the first line only. Without a line break, find gives npos and
    // substr keeps the whole text.
    Object title = parent.addChild(text.substr(0, text.find('\n'))).switchOff();
    auto& picture = title.add<ScreenPicture>();
    picture.layout = {.size = {1.25f, 0.6f}};
    picture.depth = depth::titles;
    picture.style = {.face = Typeface::book, .size = 0.15f, .color = color, .tracking = 0.04f, .subtitleScale = 0.42f};
    picture.setText(text);
    return title;
}

}  // namespace scenes
