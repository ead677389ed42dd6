#pragma once

#include "game/common/touch_button.h"

namespace game {

/// The privacy-consent panel, and the two groups of the menu that give way to it.
struct ConsentScreens {
    Wire<> GDPRmenu, menuButtons, optionMenu;

    void showConsent(bool shown) const;
};

/// The first step of the menu scene: asks for consent until it has been given once.
class StartTheApp : public Behaviour, public ConsentScreens {
public:
    void onStart() override;
    void ShowAdsAtStartup() const;
};

/// The two answers. Either lets the player in; a refusal is asked about again at the next menu start.
class CheckingGDPR : public Behaviour, public ConsentScreens {
public:
    void AcceptGdprButton() const { answer(true); }
    void RejectGdprButton() const { answer(false); }

private:
    void answer(bool accepted) const;
};

/// Brings the consent panel back.
class clickPrivacyOption : public TouchEndButton, public ConsentScreens {
    void onPress() override { showConsent(true); }
};

/// Opens the maker's web page.
class clickMoreInfo : public TouchEndButton {
    void onPress() override;
};

}  // namespace game
