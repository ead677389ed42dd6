#pragma once

#include "game/frontend/fader.h"

namespace game {

/// The music box that plays while the player carries the teddy.
class fadeUpDownTeddyMusic : public Fader {
public:
    bool playerCaught = false;  ///< Request to die away, slowly.
    bool startFade = false;     ///< The music is wanted.
    bool musicOn = false;       ///< It has come all the way up.
    bool startMusic = false;    ///< The source has been started.

    void onFrame() override;

private:
    bool sinkAndStop(float rate);
};

/// Music that is started and stopped through a flag.
class SwitchedMusic : public Fader {
public:
    bool playMusic = false;  ///< It should be playing.
    bool musicOn = false;    ///< It is.
    bool stopFade = false;   ///< The fade that a hunt brings about is complete.

protected:
    void followSwitch();
};

/// The house's theme, which gives way during a hunt.
class fadeMusic : public SwitchedMusic {
public:
    bool momHunting = false;  ///< A hunt is on.

    void onFrame() override;
};

/// The music of a hunt.
class FadeHuntMusic : public SwitchedMusic {
public:
    Sound huntingMusic, fightOmbreliseMusic, headHuntMusic, bookMusic;
    bool momHunt = false;  ///< A hunt is on.
    Wire<fadeMusic> musicHolder;

    void onStart() override { NotfightOmbrelise(); }
    void onFrame() override;
    void fightOmbrelise() const { source().clip = fightOmbreliseMusic; }
    void NotfightOmbrelise() const { source().clip = huntingMusic; }
    void headHuntStarts() const { source().clip = headHuntMusic; }
    void bookMusicStarts() const;
};

/// Music that starts by itself. Each call fades it by one frame's worth.
class PlayMusic : public Fader {
public:
    void onStart() override { source().play(); }
    void fadeUp() const { ramp(0.2f); }
    void fadeDown() const { ramp(-0.2f); }
    void stopAudio() const { source().stop(); }
};

/// The menu's music, and the keeper of the music option.
class stopMusik : public Behaviour {
public:
    bool musicOnOff = true;  ///< It is on.

    void onStart() override { followSetting(); }
    void turnOn() { turn(true); }
    void turnOff() { turn(false); }

private:
    void turn(bool on);
    void followSetting() const;
};

}  // namespace game
