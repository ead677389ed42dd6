#pragma once

#include "game/common/stored_settings.h"
#include "game/common/touch_button.h"

namespace engine {
class Dropdown;
}

namespace game {

class stopMusik;

/// Stores the difficulty that is chosen in a dropdown. "Bock" is a tick: extreme forces fog and the extra locks, so
/// their ticks are shown greyed.
class dropDownOptions : public Behaviour {
public:
    /// The dropdown's entries.
    static constexpr std::array entries = {Difficulty::extreme, Difficulty::hard, Difficulty::normal, Difficulty::easy,
                                           Difficulty::practice};

    Wire<Dropdown> dropdownOptions;
    bool easyModeOn = false, normalModeOn = false, hardModeOn = false, extremeModeOn = false, practiseModeOn = false;
    Wire<> grayedBock, originalBock, twoLocksgrayedBock, twoLocksoriginalBock;

    void onStart() override;
    /// For the dropdown to call when its selection changes.
    void diffOptions();
};

/// Shows the label of the stored difficulty, and the ticks that go with it.
class DiffEasyTextCheck : public Behaviour {
public:
    Wire<> diffEasyText, diffHardText, diffNormalText, diffExtremeText, diffPractiseText;
    Wire<> originalBock, grayedBock, originalTwoLocksBock, grayedtwoExtraLocks;

    void onStart() override;
    void onFrame() override;
};

/// A button for an option that is stored as 0 or 1.
class OptionToggle : public TouchBeginButton {
public:
    Wire<ScreenPicture> OnOffButton;
    Texture OnTexture, OffTexture;

    void onStart() override;

protected:
    /// `isOn` is the derived class's own field.
    OptionToggle(bool& isOn, std::string_view key, int storedWhenOn)
        : isOn_(isOn), key_(key), storedWhenOn_(storedWhenOn) {}
    virtual void store(bool on) { settings().set(key_, on ? storedWhenOn_ : 1 - storedWhenOn_); }

private:
    void onPress() override;
    void show(bool on);

    bool& isOn_;
    std::string_view key_;
    int storedWhenOn_;
};

class FogOnOff : public OptionToggle {
public:
    bool fogOnOff = false;

    FogOnOff() : OptionToggle(fogOnOff, key::fog, 1) {}
};

class LocksOnOff : public OptionToggle {
public:
    bool twoLocksOnOff = false;

    LocksOnOff() : OptionToggle(twoLocksOnOff, key::extraLocks, 1) {}
};

class ClickOnOffMusic : public OptionToggle {
public:
    bool musicOnOff = true;
    Wire<stopMusik> musicOnOffHolder;

    ClickOnOffMusic() : OptionToggle(musicOnOff, key::musicOff, 0) {}

private:
    void store(bool on) override;
};

class turnOffFog : public Behaviour {};

}  // namespace game
