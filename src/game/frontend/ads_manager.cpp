/*
 * Loads and shows the adverts: a banner, an interstitial and a rewarded video, each with handlers
 * that log its events. One manager survives scene loads and is reached through Instance(). Adverts
 * are loaded ahead, and the closing of an interstitial or a video loads the next, so that one can
 * be ready when asked for. Apart from those shown on request, a remote switch starts a loop that
 * tries an interstitial every thirty seconds.
 */
#include "game/frontend/ads_manager.h"

#include "engine/services/services.h"

namespace game {
namespace {

// Used both as the wait of the loop and as the least gap between two attempts, so the two stay in
// step.
constexpr float timedAdSeconds = 30;

}  // namespace

// Searches only while nothing is remembered, and returns an empty handle if the scene has no
// manager.
Ref<AdsManager> AdsManager::Instance() {
    if (!instance) instance = findComponent<AdsManager>();
    return instance;
}

void AdsManager::onCreate() {
    // Scene loads can bring a second manager while the first lives on. The newcomer leaves here,
    // before it subscribes to anything or requests adverts of its own. The first one finds itself
    // and carries on.
    if (const Ref<AdsManager> first = Instance(); first && first.component() != this)
        return object().switchOff().destroy();

    remoteSettings().completed.subscribe(*this, &AdsManager::OnRemoteSettingsCompleted);
    remoteSettings().updated.subscribe(*this, &AdsManager::OnRemoteSettingsUpdated);
    // The identifiers have to be in place before InitializeAds, which reads them for the service,
    // the video and the interstitial.
    adAppID = configuration().appId;
    videoAdId = configuration().rewardedVideoUnit;
    adsListinter = configuration().interstitialUnits;
    object().setName("AdsManager").keepAcrossScenes();
    InitializeAds();
}

void AdsManager::InitializeAds() {
    adService().initialize(adAppID);
    RequestBanner();
    // Must precede RequestRewardedVideo, which dereferences it.
    rewardBasedAdVideo = adService().rewardedVideo();
    RequestRewardedVideo();
    RequestInterstitial();
}

// The banner.

void AdsManager::RequestBanner() {
    bannerView = adService().makeBanner(configuration().bannerUnit, {320, 50}, BannerPosition::top);
    // The handlers are attached before load, so that no event of the loading is missed. The other
    // two kinds keep the same order.
    bannerView->loaded.subscribe(*this, &AdsManager::HandleBannerOnAdLoaded);
    bannerView->failedToLoad.subscribe(*this, &AdsManager::HandleBannerOnAdFailedToLoad);
    bannerView->opening.subscribe(*this, &AdsManager::HandleBannerOnAdOpened);
    bannerView->closed.subscribe(*this, &AdsManager::HandleBannerOnAdClosed);
    bannerView->leavingApplication.subscribe(*this, &AdsManager::HandleBannerOnAdLeavingApplication);
    bannerView->load({});
}

void AdsManager::HideBanner() {
    if (bannerView) bannerView->hide();
}

void AdsManager::HandleBannerOnAdLoaded() {
    HandleOnAdLoaded();
    // The banner needs no further call: it is shown as soon as it has loaded.
    bannerView->show();
}

void AdsManager::HandleBannerOnAdClosed() { logTrace("HandleAdClosed event received"); }

// The interstitial.

void AdsManager::RequestInterstitial() {
    // Each call puts a new advert in place of the old one, for the unit that adsToLoad selects,
    // and so attaches the handlers afresh.
    interstitialAd = adService().makeInterstitial(adsListinter[adsToLoad]);
    interstitialAd->loaded.subscribe(*this, &AdsManager::HandleOnAdLoaded);
    interstitialAd->failedToLoad.subscribe(*this, &AdsManager::HandleOnAdFailedToLoad);
    interstitialAd->opening.subscribe(*this, &AdsManager::HandleOnAdOpened);
    interstitialAd->closed.subscribe(*this, &AdsManager::HandleOnAdClosed);
    interstitialAd->leavingApplication.subscribe(*this, &AdsManager::HandleOnAdLeavingApplication);
    // Kept as a member because ShowAd and HandleOnAdClosed load again with the same request.
    requestAdInterstitial = std::make_shared<AdRequest>();
    interstitialAd->load(*requestAdInterstitial);
}

// If nothing is loaded yet, this call shows nothing and only starts a load, from which a later
// call can profit.
void AdsManager::ShowAd() {
    if (!interstitialAd) return;
    interstitialAd->isLoaded() ? interstitialAd->show() : interstitialAd->load(*requestAdInterstitial);
}

void AdsManager::HandleOnAdLoaded() { logTrace("HandleAdLoaded event received"); }
void AdsManager::HandleOnAdOpened() { logTrace("HandleAdOpened event received"); }
void AdsManager::HandleOnAdLeavingApplication() { logTrace("HandleAdLeftApplication event received"); }

void AdsManager::HandleOnAdFailedToLoad(std::string_view message) {
    logTrace("HandleFailedToReceiveAd event received with message: {}", message);
}

void AdsManager::HandleOnAdClosed() {
    logTrace("HandleAdClosed event received");
    // The same object is loaded again for the next showing.
    interstitialAd->load(*requestAdInterstitial);
}

// The timed interstitials.

void AdsManager::OnRemoteSettingsUpdated() {
    Showintrr = remoteSettings().getBool(timedAdsSwitch);
    logTrace("{}", Showintrr);
    // An update that arrives with the switch on makes an attempt at once and starts the loop if it
    // is not waiting already.
    if (Showintrr) GameOver();
    logTrace("REMOTE SETTINGS COMPLETED");
}

void AdsManager::GameOver() {
    ShowInterstitial2();
    RequestInterstitial();
    // The exchange returns the old value, so only one wait is pending at a time. Two updates ten
    // seconds apart both get here, but only the first starts ShowT.
    if (!std::exchange(timedLoopWaiting_, true)) run(ShowT());
}

Sequence AdsManager::ShowT() {
    co_await seconds(timedAdSeconds);
    // Lowered before GameOver, which would otherwise see a wait still pending and start no new
    // one, and the loop would end after one round.
    timedLoopWaiting_ = false;
    GameOver();
}

void AdsManager::ShowInterstitial2() {
    // The loop's own wait may end a rounding error early, and must still get through.
    if (timecallshowinter > 0 && gameTime() - timecallshowinter < timedAdSeconds - 0.001) return;
    // Stamped before anything is known to be ready, so an attempt that shows nothing uses up the
    // gap too. After an attempt at 100 seconds, one at 112 is turned away and one at 130 goes
    // through.
    timecallshowinter = gameTime();
    if (interstitialAd->isLoaded()) {
        interstitialAd->show();
    } else if (placementService().isReady("video")) {
        placementService().show("video");
    }
}

// The rewarded video.

void AdsManager::RequestRewardedVideo() {
    Advert& video = *rewardBasedAdVideo;
    video.loaded.subscribe(*this, &AdsManager::HandleRewardBasedVideoLoaded);
    video.failedToLoad.subscribe(*this, &AdsManager::HandleRewardBasedVideoFailedToLoad);
    video.opening.subscribe(*this, &AdsManager::HandleRewardBasedVideoOpened);
    video.started.subscribe(*this, &AdsManager::HandleRewardBasedVideoStarted);
    video.rewarded.subscribe(*this, &AdsManager::HandleRewardBasedVideoRewarded);
    video.closed.subscribe(*this, &AdsManager::HandleRewardBasedVideoClosed);
    video.leavingApplication.subscribe(*this, &AdsManager::HandleRewardBasedVideoLeftApplication);
    AdVideoRequest = std::make_shared<AdRequest>();
    // The unit has to be set before load, which takes only the request.
    video.unit = videoAdId;
    video.load(*AdVideoRequest);
}

bool AdsManager::isVideoAvaiable() const { return rewardBasedAdVideo->isLoaded(); }

void AdsManager::IsVideoRewardAvailable() {
    if (isVideoAvaiable()) ShowVideoReward();
}

// Checks for itself, since it can also be called without IsVideoRewardAvailable.
void AdsManager::ShowVideoReward() {
    if (rewardBasedAdVideo->isLoaded()) AdShowVideo();
}

void AdsManager::AdShowVideo() { rewardBasedAdVideo->show(); }

void AdsManager::HandleRewardBasedVideoLoaded() { logTrace("HandleRewardBasedVideoLoaded event received"); }
void AdsManager::HandleRewardBasedVideoOpened() { logTrace("HandleRewardBasedVideoOpened event received"); }
void AdsManager::HandleRewardBasedVideoStarted() { logTrace("HandleRewardBasedVideoStarted event received"); }
void AdsManager::HandleRewardBasedVideoLeftApplication() {
    logTrace("HandleRewardBasedVideoLeftApplication event received");
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(std::string_view message) {
    logTrace("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
}

void AdsManager::HandleRewardBasedVideoRewarded(double amount, std::string_view type) {
    logTrace("HandleRewardBasedVideoRewarded event received for {} {}", amount, type);
}

void AdsManager::HandleRewardBasedVideoClosed() {
    logTrace("HandleRewardBasedVideoClosed event received");
    // A video that has been shown is spent; the next is loaded with the request kept from the
    // start.
    rewardBasedAdVideo->load(*AdVideoRequest);
}

void showAds::onStart() {
    remoteSettings().updated.subscribe(*this, &showAds::HandleRemoteSettingsUpdate);
    // Reads the switch once at the start as well, so that settings which arrived before the
    // subscription count too.
    HandleRemoteSettingsUpdate();
}

void showAds::HandleRemoteSettingsUpdate() { Showintrr = remoteSettings().getBool(timedAdsSwitch); }

}  // namespace game
