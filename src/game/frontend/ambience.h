#pragma once

#include <optional>

#include "game/frontend/fader.h"
#include "game/player/player_volume.h"

namespace game {

/// One looping ambience, which others ask to come up or go down.
class backgroundSound : public Fader {
public:
    bool fadeUp = false, fadeDown = false;
    Sound knappLjud;  ///< The click of the pause panel's buttons.

    void onFrame() override;
    void buttonClick() const { source().playOnce(knappLjud); }
};

/// A volume that cross-fades from one ambience to another as the player walks in.
class fadeBGsounds : public PlayerVolume {
public:
    Wire<backgroundSound> Sound1;  ///< Goes down.
    Wire<backgroundSound> Sound2;  ///< Comes up.

protected:
    void onPlayer(bool inside) override;
};

/// The same, above a drop: it also arms the sound of the landing.
class fadeBGsoundsBR : public fadeBGsounds {
public:
    Wire<> landSoundTrigger;

private:
    void onPlayer(bool inside) override;
};

/// The sound of the night, which is either low or high.
class FadeNightSound : public Fader {
public:
    bool soundLow = false, soundHigh = false;
    bool gameStart = false;  ///< The slow first rise is under way.

    void onStart() override { gameStart = true; }
    void onFrame() override;
    void fadeUp() { soundHigh = true; }
    void fadeDown() { soundLow = true; }
    void stopAudio() const { source().stop(); }
};

/// A volume that makes a request of the night sound as the player walks in.
template <void (FadeNightSound::*request)()>
class NightSoundVolume : public PlayerVolume {
public:
    Wire<FadeNightSound> nightSoundHolder;

private:
    void onPlayer(bool inside) override {
        if (inside) (*nightSoundHolder.*request)();
    }
};
class TriggerNightSoundHigh : public NightSoundVolume<&FadeNightSound::fadeUp> {};
class TriggerNightSoundLow : public NightSoundVolume<&FadeNightSound::fadeDown> {};

/// The crickets, which start after a while and rise to full volume.
class fadecrickers : public Fader {
public:
    bool startFade = false;

    void onStart() override { run(beginLater()); }
    void onFrame() override {
        if (startFade) ramp(0.2f);
    }

private:
    Sequence beginLater();
};

/// A volume that lets the forest be heard for half a minute.
class triggerForestSound : public PlayerVolume {
public:
    Wire<> soundHolder;  ///< Sounds while it is on.

private:
    void onPlayer(bool inside) override {
        if (inside) run(soundForAWhile());
    }
    Sequence soundForAWhile();
};

/// A generator: it starts up, then runs with its source's own clip.
class generatorSound : public Behaviour {
public:
    Sound generatorStart;
    std::optional<Sound> generatorRun;

    void startGen() { run(startUp()); }

private:
    Sequence startUp();
};

class StopAllSound : public Behaviour {
public:
    void stopSounds() const { setAudioPaused(true); }
    void startSounds() const { setAudioPaused(false); }
};

}  // namespace game
