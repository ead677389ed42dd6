/*
 * Ties the option controls to the stored settings. A difficulty chosen in the dropdown is stored
 * together with a flag for extreme, and DiffEasyTextCheck reads both back for its labels and
 * ticks. The toggles restore their state at the start and store it on each press.
 */
#include "game/frontend/options.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/screen_picture.h"
#include "game/frontend/music.h"

namespace game {
namespace {

void showTick(bool greyed, Object greyedTick, Object normalTick) {
    greyedTick.setOn(greyed);
    normalTick.setOn(!greyed);
}

}  // namespace

void dropDownOptions::onStart() {
    const auto stored = std::find(entries.begin(), entries.end(), difficulty());
    // Hard is second in entries, so it selects index 1. A stored value that is not listed leaves
    // the selection alone.
    if (stored != entries.end()) dropdownOptions->select(int(stored - entries.begin()));
}

void dropDownOptions::diffOptions() {
    // A negative selection becomes a huge unsigned number, so the one check below rejects it too.
    const auto index = std::size_t(dropdownOptions->selected());
    if (index >= entries.size()) return;
    const Difficulty chosen = entries[index];
    easyModeOn = chosen == Difficulty::easy;
    normalModeOn = chosen == Difficulty::normal;
    hardModeOn = chosen == Difficulty::hard;
    extremeModeOn = chosen == Difficulty::extreme;
    practiseModeOn = chosen == Difficulty::practice;
    settings().set(key::difficulty, int(chosen));
    showTick(extremeModeOn, grayedBock, originalBock);
    showTick(extremeModeOn, twoLocksgrayedBock, twoLocksoriginalBock);
    settings().set(key::fogOnExtreme, extremeModeOn);
}

void DiffEasyTextCheck::onStart() {
    logTrace("{}", settings().get(key::difficulty));
    const bool extreme = settings().get(key::fogOnExtreme) == 1;
    showTick(extreme, grayedBock, originalBock);
    showTick(extreme, grayedtwoExtraLocks, originalTwoLocksBock);
}

void DiffEasyTextCheck::onFrame() {
    // The order must follow the numeric values of Difficulty: 0 lights diffNormalText, 1
    // diffEasyText.
    const std::array<Object, 5> labels = {diffNormalText, diffEasyText, diffHardText, diffExtremeText,
                                          diffPractiseText};
    const auto stored = std::size_t(difficulty());
    if (stored >= labels.size()) return;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i].setOn(i == stored);
}

void OptionToggle::onStart() {
    const int stored = settings().get(key_);
    // With any other value the field and the picture stay as they were set up.
    if (stored == 0 || stored == 1) show(stored == storedWhenOn_);
}

void OptionToggle::onPress() {
    show(!isOn_);
    // show() has already written the new state through isOn_, so this stores the state after the
    // flip.
    store(isOn_);
}

void OptionToggle::show(bool on) {
    isOn_ = on;
    OnOffButton->texture = on ? OnTexture : OffTexture;
}

// Leaves the writing of the setting to stopMusik, which also starts or stops the music at once.
void ClickOnOffMusic::store(bool on) { on ? musicOnOffHolder->turnOn() : musicOnOffHolder->turnOff(); }

}  // namespace game
