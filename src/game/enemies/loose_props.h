#pragma once

#include "game/common/game.h"

namespace game {

/// The weak floor, which gives way under the player.
class triggerFallFloor : public Behaviour {
public:
    Wire<RigidBody> bit1, bit2, bit3, bit4;  ///< The boards.
    Wire<class soundEffects> soundHolder;
    Wire<class placePlanka> placePlankTrigger;

    void onTriggerEnter(const Contact& other) override;
};

/// The top of the well: when the rope gets there, the crank ("vev") has done its work.
class stopRopeTrigger : public Behaviour {
public:
    Wire<class playerVevar> vevaHolder;
    Wire<> vev;
    Wire<> vevButton;
    Wire<class vevarBrunnLjud> brunnsLjud;  ///< The crank's sound.

    void onTriggerEnter(const Contact& other) override;
};

/// A picture that the player or a dart knocks off the wall ("riv ner tavla").
class rivNerTavla : public Behaviour {
public:
    void onTriggerEnter(const Contact& other) override;
};

/// Something that drops, with a sound, when the player first comes near.
class disableKinematic : public Behaviour {
public:
    Sound sound;
    bool done = false;

    void onTriggerEnter(const Contact& other) override;
};

/// A thud on the ground outside, which she does not hear.
class boxFall : public Behaviour {
public:
    Sound boxLjud;

    void onTriggerEnter(const Contact& other) override;
};

/// A thud on the floor, which she does not hear.
class onlySound : public Behaviour {
public:
    Sound ObjectLjud;

    void onTriggerEnter(const Contact& other) override;
};

}  // namespace game
