#pragma once

#include "game/common/touch_button.h"
#include "game/player/player_volume.h"

/// The walk-in wardrobe (garderob). V is its left door and H its right.
namespace game {

class AIfollow;
class FPSControllerNEW;

/// What the wardrobe's volume and both its doors work on.
struct WardrobeWires {
    Wire<Animator> doorV, doorH;
    Wire<> doorButton;   ///< Shown while the player is shut in.
    Wire<AIfollow> nos;  ///< The second pursuer.
    Wire<FPSControllerNEW> player;

    /// Retags the doors, and hides and slows the player; or undoes that.
    void setShut(bool shut) const;
};

/// Shuts the doors behind the player.
class triggerCloseGarderobdoor : public PlayerVolume, public WardrobeWires {
public:
    Sound gardeDoorsClose;

protected:
    void onPlayer(bool inside) override;
};

/// On a door: when it starts to open, the other one opens too and the hiding is over.
class WardrobeDoorWatcher : public Behaviour, public WardrobeWires {
public:
    bool doorsClosed = true;

protected:
    /// Returns whether the wardrobe opened in this call.
    bool watch(std::string_view ownClip, const Ref<Animator>& otherDoor, std::string_view otherClip);
};

class IfgarderobDoorOpens : public WardrobeDoorWatcher {
public:
    Wire<Animator> gardeDoorH;
    Sound gardeDoorsOpen;

    void onFrame() override;
};

class IfHgarderobDoorOpens : public WardrobeDoorWatcher {
public:
    Wire<Animator> gardeDoorV;

    void onFrame() override;
};

/// Pushes the doors open from within, so that nobody is shut in for good.
class WardrobeButton : public TouchBeginButton {
public:
    Wire<Animator> doorV;

protected:
    void onPress() override;
};

}  // namespace game
