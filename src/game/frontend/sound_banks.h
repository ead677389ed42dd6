#pragma once

#include "game/common/game.h"

namespace game {

/// A set of sounds, each played where the bank's object stands at that moment. Calls overlap.
class SoundBank : public Behaviour {
protected:
    void play(Sound sound) const;
};

/// The sounds of what the player does and suffers in the house.
class soundEffects : public SoundBank {
public:
    Sound PCaught, exitDoorOpen, playerHit, hukaSig, stand, bedNer, bedUpp, manakin, crossbowShoot, crossbowLoad,
        inCoffin, OutCoffin, landSound, landBRSound, fallFloor, placeTavelbit, gunShot, inCar, outCar, shotgunLoad,
        shotgunEmpty, pickUpLoaded;

    void playerCaught() const { play(PCaught); }
    void openExitDoor() const { play(exitDoorOpen); }
    void playerGetHit() const { play(playerHit); }
    void hukarSig() const { play(hukaSig); }  ///< The player crouches.
    void standUp() const { play(stand); }
    void underBed() const { play(bedNer); }
    void fromBed() const { play(bedUpp); }
    void manakinLook() const { play(manakin); }  ///< The mannequin turns.
    void CrossbowShoot() const { play(crossbowShoot); }
    void CrossbowLoad() const { play(crossbowLoad); }
    void CoffinIn() const { play(inCoffin); }
    void CoffinUt() const { play(OutCoffin); }             ///< Out of a coffin.
    void playerLandSound() const { play(landSound); }      ///< The deadly landing.
    void playerLandBRSound() const { play(landBRSound); }  ///< A harmless one.
    void playerFallFloor() const { play(fallFloor); }      ///< A floor gives way.
    void tavelbitPlace() const { play(placeTavelbit); }    ///< A piece goes into the picture frame.
    void GunShoot() const { play(gunShot); }
    void CarIn() const { play(inCar); }
    void CarOut() const { play(outCar); }
    void loadShotgun() const { play(shotgunLoad); }
    void emptyShotgun() const { play(shotgunEmpty); }  ///< It is picked up empty.
    void loadedPickup() const { play(pickUpLoaded); }  ///< It is picked up loaded.
};

/// One for each bed, so that the sound of being found comes from that bed.
class soundEffectsBeds : public SoundBank {
public:
    Sound PCaught;

    void playerCaught() const { play(PCaught); }
};

/// The main menu's clicks.
class ButtonClicks : public SoundBank {
public:
    Sound buttonclick, bearTrap;

    void clickButton() const { play(buttonclick); }
    void beartrap() const { play(bearTrap); }
};

/// The click of the title and help screens. It also undoes whatever a paused game left behind.
class soundEffectsMenu : public Behaviour {
public:
    Sound knappLjud;  ///< The click.

    void onStart() override;
    void buttonClick() const;
};

/// The sounds of a fight. Each cuts the one before it short.
class soundEffects2 : public Behaviour {
public:
    Sound sword, pain, die;

    void onStart() override;
    void swordSwing() const;
    void ombrelisePain() const;
    void ombreliseDie() const;
};

/// A gramophone record.
class playSkiva : public Behaviour {
public:
    Sound scarySound;

    void SkivLjud() const;  ///< Plays it.
};

}  // namespace game
