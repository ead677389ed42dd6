/*
 * Shows the consent panel in place of the menu's groups and stores the player's answer. The menu's
 * first step hides the banner, tries an interstitial and then consults the stored answer, so an
 * AdsManager must exist by then.
 */
#include "game/frontend/consent.h"

#include "engine/services/services.h"
#include "game/common/stored_settings.h"
#include "game/frontend/ads_manager.h"

namespace game {

void ConsentScreens::showConsent(bool shown) const {
    GDPRmenu.setOn(shown);
    menuButtons.setOn(!shown);
    optionMenu.setOn(!shown);
}

void StartTheApp::onStart() {
    AdsManager::Instance()->HideBanner();
    settings().set(key::showAdsFirstTime, 0);
    ShowAdsAtStartup();
    showConsent(settings().get(key::consentGiven) == 0);
}

void StartTheApp::ShowAdsAtStartup() const { AdsManager::Instance()->ShowInterstitial(); }

void CheckingGDPR::answer(bool accepted) const {
    showConsent(false);
    settings().set(key::consentGiven, accepted);
    // A refusal stores 0 above and 2 here, an acceptance 1 in both.
    settings().set(key::consentStatus, accepted ? 1 : 2);
}

void clickMoreInfo::onPress() { openLink(configuration().moreInfoLink); }

}  // namespace game
