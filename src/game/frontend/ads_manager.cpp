#include "game/frontend/ads_manager.h"

namespace game {

Ref<AdsManager> AdsManager::Instance() { return findComponent<AdsManager>(); }
void AdsManager::ShowAd() {}
void AdsManager::HideBanner() {}

}  // namespace game
