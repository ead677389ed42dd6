/*
 * Asks the advert service for a native advert when the panel starts, and fills the panel when it
 * arrives. Control comes back through the loader's two signals: success keeps the advert and lays
 * it out, failure puts the reason in the headline. DisplayAd() takes its content from adNative, so
 * that must be set first.
 */
#include "game/frontend/native_ad_panel.h"

#include "engine/services/services.h"
#include "engine/ui/screen_image.h"
#include "engine/ui/screen_text.h"

namespace game {

void NativeAdPanel::onStart() {
    adService().initialize(configuration().nativeAppId);
    Requestnative();
}

void NativeAdPanel::Requestnative() {
    const auto loader = adService().makeNativeLoader(configuration().nativeUnit);
    // Both handlers are attached before load(), so that no result can arrive unheard.
    loader->loaded.subscribe(*this, &NativeAdPanel::HandleOnUnifiedNativeAdLoaded);
    loader->failedToLoad.subscribe(*this, &NativeAdPanel::HandleNativeAdFailedToLoad);
    loader->load(AdRequestBuild());
}

void NativeAdPanel::HandleOnUnifiedNativeAdLoaded(std::shared_ptr<NativeAd> advert) {
    adNative = std::move(advert);
    DisplayAd();
}

void NativeAdPanel::HandleNativeAdFailedToLoad(std::string_view message) {
    adHeadline->setText(fmt::format("Native ad failed to load: {}", message));
    logTrace("{}", adHeadline->text());
}

void NativeAdPanel::DisplayAd() {
    using Role = NativeAd::Role;
    // An advert may come without a picture; BodyImage then keeps its texture and is not
    // registered.
    if (!adNative->pictures.empty()) {
        BodyImage->texture = adNative->pictures.front();
        adNative->registerObject(Role::picture, BodyImage);
    }
    adIcon->texture = adNative->icon;
    adChoices->texture = adNative->adChoicesLogo;
    adHeadline->setText(adNative->headline);
    adAdvertiser->setText(adNative->advertiser);
    adCallToAction->setText(adNative->callToAction);

    // Registration pairs a part of the advert with the object that shows it, so a part added to
    // the layout needs its own line here.
    adNative->registerObject(Role::icon, adIcon);
    adNative->registerObject(Role::adChoices, adChoices);
    adNative->registerObject(Role::headline, adHeadline);
    adNative->registerObject(Role::callToAction, adCallToAction);
    adNative->registerObject(Role::advertiser, adAdvertiser);
}

}  // namespace game
