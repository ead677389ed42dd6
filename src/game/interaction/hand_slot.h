#pragma once

#include "game/common/game.h"

namespace game {

/// The one-item inventory. Each item has a model that shows in the hand, a template (`new...`) of which a copy is
/// made when it leaves the hand, and a flag (`have...`). At most one flag is set. item_table.cpp ties them together.
struct HandSlot {
    Wire<> avbitare, hammare, screwdriver, wrench;  ///< Wire cutter, hammer, ...
    Template newAvbitare, newHammare, newscrewdriver, newwrench;
    bool haveAvbitare = false, haveHammare = false, havescrewdriver = false, havewrench = false;

    /// The keys. `hanglockKey` opens the padlocks of exit and garage, `specialkey` the spider's loft.
    Wire<> safeKey, exitKey, hanglockKey, weaponKey, playhouseKey, carKey, specialkey;
    Template newsafeKey, newexitKey, newhanglockKey, newweaponKey, newplayhouseKey, newcarKey, newspecialkey;
    bool havesafeKey = false, haveexitKey = false, havehanglockKey = false, haveweaponKey = false,
         haveplayhouseKey = false, havecarKey = false, havespecialkey = false;

    Wire<> padlockCode, battery, planka, melon, meat, book;  ///< Code note, battery, plank, ...
    Template newpadlockCode, newbattery, newplanka, newmelon, newmeat, newbook;
    bool havepadlockCode = false, havebattery = false, haveplanka = false, havemelon = false, havemeat = false,
         havebook = false;

    Wire<> vas, vas2, teddy, message;  ///< Two vases, ...
    Template newvas, newvas2, newteddy, newmessage;
    bool havevas = false, havevas2 = false, haveteddy = false, havemessage = false;

    Wire<> kugg1, kugg2, brunnsvev;  ///< Two cogwheels, the well's crank.
    Template newkugg1, newkugg2, newbrunnsvev;
    bool havekugg1 = false, havekugg2 = false, havebrunnsvev = false;

    Wire<> tb1, tb2, tb3, tb4;  ///< The pieces of the picture.
    Template newtb1, newtb2, newtb3, newtb4;
    bool havetb1 = false, havetb2 = false, havetb3 = false, havetb4 = false;

    Wire<> topplock, carbattery, gascan, sparkplug;  ///< The engine part (a cylinder head), ...
    Template newtopplock, newcarbattery, newgascan, newsparkplug;
    bool havetopplock = false, havecarbattery = false, havegascan = false, havesparkplug = false;

    Wire<> gunDel1, gunDel2, gunDel3;  ///< The parts of the shotgun.
    Template newgunDel1, newgunDel2, newgunDel3;
    bool havegunDel1 = false, havegunDel2 = false, havegunDel3 = false;

    Wire<> armborst;  ///< The crossbow.
    Template newarmborst, newArrow;
    bool havearmborst = false;
    bool haveArrow = false, armborstArrowOK = false;        ///< Both: a dart lies on the held crossbow.
    Wire<> Armborstladdad, ArmborstOladdad, arrowArmborst;  ///< Its looks: loaded, unloaded, the dart.
    Wire<> arrowButton, shootArrowRay;                      ///< Its fire button and its firing object.

    Wire<> oldShotgun;
    Template newoldShotgun;
    bool haveoldShotgun = false;
    bool oldShotgunLoaded = false;  ///< Belongs to the gun, so it outlasts a drop.
    Wire<Animator> oldShotgunAnim;
    Wire<> ammo;                   ///< The shell in the held gun.
    Wire<> shootButton, shootRay;  ///< Its fire button and its firing object.

    Wire<> dropPoint, dropPointPlanka;  ///< Where things leave the hand; a dropped plank has a point of its own.

    Sound plockaUppObject, plockaUppNyckel, plockaUppCrossbow;  ///< Picking up a thing, a key, the crossbow.
    Sound pickUpTeddy, pickUpGascan;
};

}  // namespace game
