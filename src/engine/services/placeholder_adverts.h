#pragma once

#include "engine/services/advertising.h"

/// What the local provider puts on the screen. These objects outlive scene loads.
namespace engine {

/// The object is named "AdBanner".
Object showPlaceholderBanner(Vec2 size, BannerPosition position, std::function<void()> tapped);

struct FullScreenPlaceholder {
    static constexpr float videoSeconds = 5;

    std::function<void()> tapped, closed;
    /// If this is set it is a video, and this is called once it has run to its end.
    std::function<void()> watched;
};

/// Covers the screen, and holds the game's time still, until "AdClose" is tapped. The object is named "AdFullScreen".
void showPlaceholder(FullScreenPlaceholder placeholder);
bool isPlaceholderShowing();

/// The plain picture of a native advert.
Texture placeholderPicture();
/// Reports each touch that ends on the object's ScreenElement.
void watchForTaps(Object object, std::function<void()> tapped);

}  // namespace engine
