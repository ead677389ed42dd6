#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/services/signal.h"

/// The services that a provider of adverts stands behind. Events never come inside the call that causes them.
namespace engine {

/// It says nothing about the player: there is no targeting.
struct AdRequest {};

/// A banner, an interstitial or a rewarded video.
class Advert {
public:
    virtual ~Advert() = default;

    Signal<> loaded, opening, closed, leavingApplication;
    Signal<std::string_view> failedToLoad;  ///< With the reason.
    // Of a rewarded video only.
    Signal<> started;
    Signal<double, std::string_view> rewarded;  ///< With the amount and its type.

    /// The ad unit that `load` asks for.
    std::string unit;

    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    /// Does nothing unless it is loaded. An interstitial or a video is used up by it.
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// An advert whose pictures and texts the game lays out itself.
struct NativeAd {
    enum class Role { picture, icon, adChoices, headline, callToAction, advertiser };

    virtual ~NativeAd() = default;
    /// Names the object whose ScreenElement shows that part, so that views and taps can be counted.
    virtual void registerObject(Role role, Object object) = 0;

    Texture icon, adChoicesLogo;
    std::vector<Texture> pictures;
    std::string headline, callToAction, advertiser;
};

class NativeAdLoader {
public:
    virtual ~NativeAdLoader() = default;

    Signal<std::shared_ptr<NativeAd>> loaded;
    Signal<std::string_view> failedToLoad;

    virtual void load(const AdRequest& request) = 0;
};

enum class BannerPosition { top, bottom };

class AdService {
public:
    virtual ~AdService() = default;

    virtual void initialize(std::string_view appId) = 0;
    /// `size` is in the points of a phone's screen.
    virtual std::shared_ptr<Advert> makeBanner(std::string_view unit, Vec2 size, BannerPosition position) = 0;
    virtual std::shared_ptr<Advert> makeInterstitial(std::string_view unit) = 0;
    /// There is only one.
    virtual std::shared_ptr<Advert> rewardedVideo() = 0;
    virtual std::shared_ptr<NativeAdLoader> makeNativeLoader(std::string_view unit) = 0;
};

/// A second source of adverts, which keeps its named placements ready by itself.
class PlacementService {
public:
    virtual ~PlacementService() = default;

    virtual bool isReady(std::string_view placement) const = 0;
    virtual void show(std::string_view placement) = 0;
};

}  // namespace engine
