/*
 * Switches the hint texts on and off by walking two lists. A target's hint goes through
 * replaceHint, which clears the standard list and restarts the time, while addHint joins the hints
 * already showing; hideHints clears both lists.
 */
#include <algorithm>

#include "game/interaction/pick_up.h"

namespace game {
namespace {

using T = HintTexts;

/// These give way to a target's hint.
constexpr Hint standardHints[] = {
    &T::NeedhangLockKeyText, &T::NeedhammerText,           &T::NeedsafeKeyText,      &T::NeedAvbitarTongText,
    &T::NeedHusnyckelText,   &T::NeedpadlockCodeText,      &T::NeedCrossbowText,     &T::NeedweaponKeyText,
    &T::NeedscrewdriverText, &T::NeedbatteryText,          &T::missinTavelbitarText, &T::NeedplayhouseKeyText,
    &T::cutThingsHereText,   &T::SomethingMissingHereText, &T::NeedWinchhandleText,  &T::NeedShotgunText,
    &T::ShotgunLoadedText,   &T::NeedcarKeyText,           &T::NeedCarBatteryText,   &T::NeedGasolineText,
    &T::NeedEnginePartText,  &T::NeedWrenchText,           &T::NeedSparkPlugText,    &T::emptyPlateText,
    &T::NeedSpecialKeyText,
};

/// These stay until the time is up.
constexpr Hint lastingHints[] = {&T::CantopenDoorYetText, &T::somethingInsideMelonText, &T::NeedFindSwitchText,
                                 &T::MaybePutSomethingHereText};

}  // namespace

void pickUp::replaceHint(Hint hint, std::span<const Hint> spared) {
    // The wanted and the spared hints are passed over, not switched off and on again; the lasting
    // list is not touched.
    for (const Hint other : standardHints)
        if (other != hint && std::find(spared.begin(), spared.end(), other) == spared.end()) (this->*other).switchOff();
    textTimer = 0;
    addHint(hint);
}

void pickUp::addHint(Hint hint) {
    (this->*hint).switchOn();
    // The elapsed time is left alone here, so an added hint shares what remains for those already
    // showing.
    textTimerOnOff = true;
}

void pickUp::hideHints() const {
    for (const Hint hint : standardHints) (this->*hint).switchOff();
    for (const Hint hint : lastingHints) (this->*hint).switchOff();
}

}  // namespace game
