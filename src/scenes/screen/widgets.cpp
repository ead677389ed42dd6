/*
 * Builds the shared screen elements from a few small steps. The add functions make a child, give
 * it a layout and a depth through addElement, and return the component so that the caller can go
 * on changing it. Buttons are dressed in place instead, and addKeys later reads the layout and
 * depth that dressing has set, so it has to come after.
 */
#include "scenes/screen/widgets.h"

#include "art/screen/fonts.h"

namespace scenes {
namespace {

template <class Element>
Element& addElement(Object parent, std::string_view name, const Layout& layout, int depth) {
    auto& element = parent.addChild(name).add<Element>();
    element.layout = layout;
    element.depth = depth;
    return element;
}

}  // namespace

ScreenText& addText(Object parent, std::string_view text, const Layout& layout, const TextStyle& style, int depth) {
    art::declareFonts();
    auto& element = addElement<ScreenText>(parent, "Text", layout, depth);
    element.style = style;
    element.setText(text);
    return element;
}

RawImage& addIcon(Object parent, art::Icon icon, const Layout& layout, int depth, Color color) {
    auto& element = addElement<RawImage>(parent, "Icon", layout, depth);
    showIcon(element, icon, color);
    return element;
}

RawImage& addPlate(Object parent, const Layout& layout, const Plate& plate, int depth) {
    auto& element = addElement<RawImage>(parent, "Plate", layout, depth);
    element.plate = plate;
    return element;
}

// The ornament's centre lies 0.075 lower, half its height of 0.15, so its top edge meets the
// heading's centre line. A heading at 0.29 gets an ornament from 0.29 down to 0.14.
void addHeading(Object parent, std::string_view text, Vec2 offset, int depth) {
    addText(parent, text, {.offset = offset}, headingText, depth);
    addIcon(parent, art::Icon::flourish, {.offset = offset - Vec2(0, 0.075f), .size = {0.6f, 0.15f}}, depth,
            withAlpha(palette::candle, 0.7f));
}

void showIcon(ScreenElement& element, art::Icon icon, Color color) {
    element.texture = art::icon(icon);
    element.textureIsShape = true;
    element.textureTint = color;
}

// Style and plate are replaced whole, so settings made earlier are lost; make special changes
// after this call. The emphasis then alters single fields, and quiet takes neither branch and
// keeps the base look.
void dressAsButton(ScreenElement& element, std::string_view text, const Layout& layout, Emphasis emphasis, int depth) {
    element.layout = layout;
    element.depth = depth;
    element.catchesFingers = true;
    element.setText(text);
    element.style = {.face = Typeface::book, .size = 0.056f, .color = palette::bone, .tracking = 0.04f};
    element.plate = {.radius = 0.012f, .fillWhenTouched = withAlpha(palette::bone, 0.14f)};
    if (emphasis == Emphasis::framed) {
        element.plate.fill = withAlpha(palette::night, 0.6f);
        element.plate.border = withAlpha(palette::bone, 0.4f);
    } else if (emphasis == Emphasis::main) {
        element.plate.fill = rgb(0x4a1512, 0.85f);
        element.plate.fillWhenTouched = rgb(0x75241b, 0.95f);
        element.plate.border = withAlpha(palette::candle, 0.65f);
        element.style.size = 0.064f;
    }
}

ScreenText& addKeyCap(Object parent, std::string_view text, Vec2 anchor, Vec2 offset, int depth) {
    constexpr TextStyle style{.size = 0.026f, .color = palette::night, .shadow = false};
    // The cap is square for one letter, and each further one adds 0.6 * 0.026 = 0.0156, so three
    // letters give 0.0752. The text must not be empty, since size() - 1 is unsigned.
    const Vec2 size(0.044f + 0.6f * style.size * float(text.size() - 1), 0.044f);
    ScreenText& cap = addText(parent, text, {anchor, offset, size}, style, depth);
    cap.plate = {.fill = withAlpha(palette::bone, 0.85f), .radius = 0.009f};
    return cap;
}

KeyStandIn& addKeys(Object button, std::vector<KeyCode> keys, int priority) {
    const ScreenElement& element = *button.get<ScreenElement>();
    // Just under the button's lower edge: an offset of -0.2 and a height of 0.125 give -0.2 -
    // 0.0625 - 0.006 = -0.2685.
    const Vec2 below = element.layout.offset - Vec2(0, element.layout.size.y / 2 + 0.006f);
    auto& standIn = button.add<KeyStandIn>();
    // Reads the first key before the list is moved away below, and needs at least one key.
    standIn.badge = addKeyCap(button, keyName(keys.front()), element.layout.anchor, below, element.depth + 1);
    standIn.badge->setEnabled(false);
    standIn.keys = std::move(keys);
    standIn.priority = priority;
    return standIn;
}

}  // namespace scenes
