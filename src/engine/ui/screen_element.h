#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// Points of the safe area.
namespace anchor {
inline const Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
inline const Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
}  // namespace anchor

/// A place that follows the screen's size. Lengths are in screen heights (see `layoutUnit`); y runs upwards.
struct Layout {
    Vec2 anchor{0.5f};  ///< A point of the safe area, from 0 to 1 on each axis.
    Vec2 offset{0};     ///< From there to the rectangle's centre.
    Vec2 size{0};
    Vec2 stretch{0};  ///< This share of the whole screen is added to the size; a stretched axis ignores the safe area.

    static Layout fullScreen() { return {.stretch = Vec2(1)}; }
    Rect pixels() const;
};

/// Pixels to one unit of a Layout: the screen's height, or less on a screen narrower than 4:3.
float layoutUnit();

enum class Typeface { plain, book };
enum class Align { left, center, right };

/// Text is centred vertically in its rectangle, and wraps at the rectangle's width unless that is 0.
struct TextStyle {
    Typeface face = Typeface::plain;
    float size = 0.045f;  ///< The em, in screen heights.
    Color color;
    Align align = Align::center;
    float tracking = 0;       ///< Extra space between letters, in ems.
    float subtitleScale = 1;  ///< The size of what follows the first line break, as a share of `size`.
    bool shadow = true;
};

/// A rounded rectangle behind an element's picture and text. Lengths are in screen heights.
struct Plate {
    Color fill{0, 0, 0, 0};
    Color border{0, 0, 0, 0};
    float radius = 0;  ///< Anything past half the size gives a disc or a pill.
    float borderWidth = 0.003f;
    std::optional<Color> fillWhenTouched;  ///< Also under the mouse pointer.
};

/// Something on the screen: a plate, a picture on that, and a text on top, each optional. It shows while it is enabled
/// and its object is active. Its object's world x and y shift it, by that share of the screen's width and height.
class ScreenElement : public Component {
public:
    Layout layout;
    /// Higher is in front. Elements of one depth are drawn together, so they should not overlap.
    int depth = 0;
    /// Multiplies plate, picture and text.
    Color color;
    Plate plate;
    Texture texture;
    /// The texture's alpha is a distance field with its edge at one half, which stays crisp at any size.
    bool textureIsShape = false;
    /// How far from its edge, as a share of the texture's width, a shape's alpha reaches 0 or 1.
    static constexpr float shapeSpread = 1.0f / 16;
    Color textureTint;
    /// The part of the rectangle that the texture fills, from 0 to 1.
    Rect textureArea{0, 0, 1, 1};
    TextStyle style;
    /// A finger that comes down here is kept from the touch controls.
    bool catchesFingers = false;
    /// So is a finger that slides onto it.
    bool catchesSlidingFingers = false;

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = text; }
    void setAlpha(float alpha) { color.a = alpha; }

    /// In pixels from the lower left, before the object's shift.
    Rect pixelRect() const { return fixedRect_ ? *fixedRect_ : layout.pixels(); }
    /// Takes the place of the layout from now on.
    void setPixelRect(const Rect& rect) { fixedRect_ = rect; }
    /// Where it really is.
    Rect screenRect() const;
    /// Whether the point lies in its rectangle, shown or not.
    bool hitTest(Vec2 point) const { return screenRect().contains(point); }

    virtual void draw(DrawList& list) const;

protected:
    void onEnable() override;
    void onDisable() override;
    /// Draws the left `fill` of it, multiplied by `tint`.
    void drawTinted(DrawList& list, Color tint, float fill = 1, const Rect& sprite = {0, 0, 1, 1}) const;

private:
    bool isTouched() const;

    std::string text_;
    std::optional<Rect> fixedRect_;
};

/// The elements that are showing, oldest first.
std::span<ScreenElement* const> shownElements();

}  // namespace engine
