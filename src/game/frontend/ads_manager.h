#pragma once

#include <memory>
#include <string>

#include "game/common/game.h"

namespace engine {
class Advert;
struct AdRequest;
}  // namespace engine

namespace game {

/// The remote switch that turns the timed interstitials on.
inline constexpr std::string_view timedAdsSwitch = "Showintrr";

/// Keeps a banner, an interstitial and a rewarded video loaded. The first one made serves the whole run and outlives
/// every scene; a later one removes itself.
class AdsManager : public Behaviour {
public:
    std::string adAppID, videoAdId;
    std::shared_ptr<Advert> bannerView, interstitialAd, rewardBasedAdVideo;
    std::shared_ptr<AdRequest> requestAdInterstitial, AdVideoRequest;
    std::vector<std::string> adsListinter;  ///< The interstitial units.
    std::size_t adsToLoad = 0;              ///< Which of them is asked for.
    double timecallshowinter = 0;           ///< When the timed step last passed its gate; 0 for never.
    bool Showintrr = false;                 ///< The remote switch as last read.

    // Spare: nothing reads or writes these.
    std::vector<std::string> adsListinterbanner;
    std::shared_ptr<Advert> interstitial;
    int bannerAdsToLoad = 0;

    /// The run's one manager. Empty where there is none.
    static Ref<AdsManager> Instance();

    /// Shows the interstitial if it is loaded, and otherwise has it load again.
    void ShowAd();
    void ShowInterstitial() { ShowAd(); }
    void HideBanner();

    /// The timed step: shows an advert if the gate allows, asks for a fresh one, and comes round again in 30 seconds.
    void GameOver();
    /// The gate: at most one advert in 30 seconds.
    void ShowInterstitial2();

    bool isVideoAvaiable() const;
    void IsVideoRewardAvailable();  ///< Shows the video if there is one.
    void ShowVideoReward();
    void AdShowVideo();

private:
    void onCreate() override;

    void InitializeAds();
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedVideo();
    Sequence ShowT();

    void OnRemoteSettingsUpdated();
    void OnRemoteSettingsCompleted(bool /*fromServer*/, bool /*changed*/, int /*resultCode*/) {}

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(std::string_view message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    void HandleBannerOnAdLoaded();
    void HandleBannerOnAdFailedToLoad(std::string_view message) { HandleOnAdFailedToLoad(message); }
    void HandleBannerOnAdOpened() { HandleOnAdOpened(); }
    void HandleBannerOnAdClosed();
    void HandleBannerOnAdLeavingApplication() { HandleOnAdLeavingApplication(); }

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(std::string_view message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(double amount, std::string_view type);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    static inline Ref<AdsManager> instance;
    bool timedLoopWaiting_ = false;
};

/// Keeps its own copy of the remote switch.
class showAds : public Behaviour {
public:
    bool Showintrr = false;

    void onStart() override;

private:
    void HandleRemoteSettingsUpdate();
};

}  // namespace game
