/*
 * Declares the panel that holds a native advert and the images and texts it is laid out in.
 * onCreate() publishes the panel, and onStart() sends the request, whose result comes back to one
 * of the two handlers.
 */
#pragma once

#include "engine/services/advertising.h"
#include "game/common/game.h"

namespace engine {
class RawImage;
}

namespace game {

/// Loads one native advert and lays it out.
class NativeAdPanel : public Behaviour {
public:
    // Set by the handler of a successful load.
    std::shared_ptr<NativeAd> adNative;
    Object adNativePanel;
    Wire<RawImage> adIcon, BodyImage, adChoices;
    Wire<ScreenText> adHeadline, adCallToAction, adAdvertiser;
    Ref<ScreenText> bodyText;

    // The panel created last takes this over.
    static inline Ref<NativeAdPanel> Instance;

    void onStart() override;

private:
    void onCreate() override { Instance = *this; }

    void Requestnative();
    static AdRequest AdRequestBuild() { return {}; }
    void HandleOnUnifiedNativeAdLoaded(std::shared_ptr<NativeAd> advert);
    void HandleNativeAdFailedToLoad(std::string_view message);
    void DisplayAd();
};

}  // namespace game
