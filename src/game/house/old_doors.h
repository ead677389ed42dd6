#pragma once

#include <string_view>

#include "game/common/game.h"

namespace game {

/// On an old door's stop: keeps walkers out of the room that the open leaf takes up.
class enableDisableCarve : public Behaviour {
public:
    Ref<NavObstacle> Innerdoor;  ///< Its own object's obstacle.
    bool doorOpenCarve = false;

    void onStart() override { Innerdoor = object(); }
    void onFrame() override;
};

/// A silent, slow door that only the second pursuer opens.
class OldDoor : public Behaviour {
public:
    struct Names {
        std::string_view openClip, closeClip, openTag, closedTag;
    };

    bool DoorOpen = false;
    Wire<enableDisableCarve> doorStop;
    bool DoorBlocked = false;  ///< It stays shut for good.

    const Names& names() const { return names_; }
    void onFrame() override;

protected:
    explicit OldDoor(const Names& names) : names_(names) {}

private:
    void beginMove(bool opening);
    Sequence timerDooropen();
    Sequence timerDoorclosed();

    Names names_;
};

class OpenCloseOldDoor : public OldDoor {
public:
    OpenCloseOldDoor() : OldDoor({"InnerdoorOpen", "InnerdoorClose", "doorOpen", "doorClosed"}) {}
};

class OpenCloseLeftOldDoor : public OldDoor {
public:
    OpenCloseLeftOldDoor() : OldDoor({"InnerdoorLeftOpen", "InnerdoorLeftClose", "doorLeftOpen", "doorLeftClosed"}) {}
};

}  // namespace game
