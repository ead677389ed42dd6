#include "art/building/windows.h"

#include "engine/render/lighting.h"
#include "scenes/house/shell/shell.h"

namespace scenes::shell {

namespace {

Pose middleOf(const Wall& wall, const WallHole& hole) { return wall.pose * at({hole.center(), 0}); }

/// A whole number that differs from window to window.
int variantAt(Vec3 position) { return int(std::abs(position.x * 1.7f + position.y + position.z * 2.3f)); }

void letTheNightIn(const Pose& window, Vec2 size) {
    addLight({.position = window.apply({0, 0, 1.2f}),
              .color = moonlight,
              .intensity = 0.3f * size.y,
              .range = 9,
              .softness = 0.8f});
    // The moon is too faint to show indoors, so each window has a beam of its own. On the south front, which is seen
    // from the yard, the beam is narrow and follows the moon's.
    const bool facesMoon = (window.rotation * axis::forward).z > 0.5f;
    const Vec3 sky = facesMoon ? window.position + towardsMoon * 9.0f : window.apply({1, 4.2f, -5.5f});
    addLight({.kind = Light::Kind::spot,
              .position = sky,
              .direction = glm::normalize(window.position - sky),
              .color = moonlight,
              .intensity = facesMoon ? 9.0f : 5.0f,
              .range = 36,
              .softness = 0.05f,
              .coneDegrees = facesMoon ? size.y * 6 : 36});
}

}  // namespace

void glazeFromInside(Object parent, const Wall& wall, const std::optional<art::Paint>& curtains) {
    for (const WallHole& hole : wall.holes) {
        if (hole.kind != WallHole::Kind::window) continue;
        const Pose window = middleOf(wall, hole);
        const int variant = variantAt(window.position);
        addFixed(parent, art::sash(hole.size(), art::nightView(variant)), window);
        if (curtains) addFixed(parent, art::curtains(hole.size(), *curtains), window);
        if (hole.size().y > plan::gableWindowSize.y + 0.1f && (window.position.y < plan::upperY || variant % 2))
            addFixed(parent, art::nailedBoards(hole.size(), variant), window);
        letTheNightIn(window, hole.size());
    }
}

void glazeFromOutside(Object parent, const Wall& wall, float from, float to) {
    for (const WallHole& hole : wall.holes) {
        if (hole.kind != WallHole::Kind::window || hole.min.y < from || hole.min.y > to) continue;
        const Pose window = middleOf(wall, hole);
        addFixed(parent, art::sash(hole.size(), art::roomView(variantAt(window.position) % 3 != 0)), window);
    }
}

}  // namespace scenes::shell
