#pragma once

#include "art/screen/icons.h"
#include "engine/input/stand_ins.h"
#include "engine/ui/screen_image.h"
#include "engine/ui/screen_picture.h"
#include "engine/ui/screen_text.h"
#include "scenes/screen/overlays.h"

/// The look that every screen shares.
namespace scenes {

namespace palette {
inline constexpr Color bone = rgb(0xe9dfc8), faded = rgb(0xb0a898), candle = rgb(0xf0b866), night = rgb(0x090b11);
}

constexpr Color withAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

inline constexpr TextStyle bodyText{.size = 0.038f, .color = palette::bone};
inline constexpr TextStyle noteText{.size = 0.033f, .color = palette::faded};
inline constexpr TextStyle headingText{
    .face = Typeface::book, .size = 0.095f, .color = palette::bone, .tracking = 0.04f};

constexpr TextStyle leftAligned(TextStyle style) {
    style.align = Align::left;
    return style;
}

/// Each of these makes a child of `parent`.
ScreenText& addText(Object parent, std::string_view text, const Layout& layout, const TextStyle& style, int depth);
RawImage& addIcon(Object parent, art::Icon icon, const Layout& layout, int depth, Color color = palette::bone);
RawImage& addPlate(Object parent, const Layout& layout, const Plate& plate, int depth);
/// A heading with an ornament below it, centred on `offset` from the middle of the screen.
void addHeading(Object parent, std::string_view text, Vec2 offset, int depth);

void showIcon(ScreenElement& element, art::Icon icon, Color color = palette::bone);

enum class Emphasis { quiet, framed, main };
void dressAsButton(ScreenElement& element, std::string_view text, const Layout& layout, Emphasis emphasis, int depth);

/// A button with a word on it, named after that word. It does nothing until it is given a component that does.
template <class Element = ScreenPicture>
Object addButton(Object parent, std::string_view text, const Layout& layout, Emphasis emphasis, int depth) {
    Object button = parent.addChild(text);
    dressAsButton(button.add<Element>(), text, layout, emphasis, depth);
    return button;
}

/// A small cap with a key's name on it.
ScreenText& addKeyCap(Object parent, std::string_view text, Vec2 anchor, Vec2 offset, int depth);
/// Lets the keys press a button, and shows the key on its lower edge.
KeyStandIn& addKeys(Object button, std::vector<KeyCode> keys, int priority = 0);

}  // namespace scenes
