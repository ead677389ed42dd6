#pragma once

#include <memory>

#include "game/common/game.h"

namespace engine {
class Advert;
struct AdRequest;
}  // namespace engine

namespace game {

/// Keeps a banner, an interstitial and a rewarded video loaded. There is one in a run, and it outlives every scene.
class AdsManager : public Behaviour {
public:
    /// The run's one manager. Empty where there is none.
    static Ref<AdsManager> Instance();

    /// Shows the interstitial if it is loaded, and otherwise has it load again.
    void ShowAd();
    void ShowInterstitial() { ShowAd(); }
    void HideBanner();
};

}  // namespace game
