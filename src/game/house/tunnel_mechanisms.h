#pragma once

#include "game/player/player_volume.h"

namespace game {

class haveObjects;

/// A door that slides along the world's x axis for as long as its plate is pressed, and back when it is not.
class doorSlide : public Behaviour {
public:
    static constexpr float openX = 16.31f, closedX = 20.60735f;

    bool plattaTryck = false;  ///< The plate is pressed.
    bool maxH = false;         ///< At the open end.
    bool maxV = false;         ///< At the closed end.
    bool stopsound = false;    ///< The sound has been stopped at this end.
    bool startsound = false;

    void StartSound();
    void StopSound();

    void onStart() override;
    void onFrame() override;
};

/// The pressure plate.
class tryckplatta : public PlayerVolume {
public:
    Wire<doorSlide> slideDoor, soundHolder;
    Wire<haveObjects> standOnPlatta;
    Sound tryckplattaLjud;          ///< The click.
    bool ironKlumpOnPlace = false;  ///< A weight holds it down.

    void onFrame() override {
        if (ironKlumpOnPlace) slideDoor->plattaTryck = true;
    }

private:
    void onPlayer(bool on) override;
};

/// A rotten barrier that gives way when the player walks into it.
class moveTunnellock : public Behaviour {
public:
    bool LockMoved = false;
    Sound ObjectLjud;  ///< The crack.

    void onTriggerEnter(const Contact& body) override;

private:
    Sequence giveWay(Contact player);
};

}  // namespace game
