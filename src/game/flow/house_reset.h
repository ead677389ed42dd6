#pragma once

#include "game/common/game.h"

namespace game {

/// Shuts every door, drawer and cabinet overnight.
class resetDay : public Behaviour {
public:
    /// Four room doors, two small doors, three wardrobe doors and one more small door.
    std::array<Wire<Animator>, 10> doors;
    /// Drawers. The first two and the last two close by "Loda1Close", the rest by "Loda2Close".
    std::array<Wire<Animator>, 12> lodas;
    Wire<Animator> kylDoor;  ///< The fridge.
    /// The first four close by "KitchenDoor1Close", the rest by "KitchenDoor2Close".
    std::array<Wire<Animator>, 6> kitchenDoors;
    /// Display cabinets: the parlour's left and right door, then the hall's.
    std::array<Wire<Animator>, 4> vitrinDoors;

    void resetDays();
};

/// Puts fallen furnishings back. One that has fallen bears its template's name followed by "(Clone)".
class furnitureControlls : public Behaviour {
public:
    // Each template, and where its copy goes. Bord: table; tavla: picture; ljusstake: candlestick; galge: hanger;
    // tallrik: plate; galler: grating; burk: tin. VR is the parlour, BV the guest room, SR a bedroom, OH the woodshed.
    Template bordVR, lampaVR, TavlaVR, TavlaRumBV, LampaRumBV;
    Wire<> bordVRPos, lampaVRPos, TavlaVRPos, TavlaRumBVPos, LampaRumBVPos;
    Template LjusstakeHall, LjusstakeHall2, LjusstakeCellar, LitenTavla1, LitenTavla2, LitenTavla3;
    Wire<> LjusstakeHallPos, LjusstakeHallPos2, LjusstakeCellarPos, LitenTavla1Pos, LitenTavla2Pos, LitenTavla3Pos;
    Template TavlaSR1, ChairSR1, Galge, LampaSR2, LitetBordSR3, TavlaSR3;
    Wire<> TavlaSR1Pos, ChairSR1Pos, GalgePos, LampaSR2Pos, LitetBordSR3Pos, TavlaSR3Pos;
    Template TavlaKitchen, Tallrik1, Tallrik2, Tallrik3;
    Wire<> TavlaKitchenPos, Tallrik1Pos, Tallrik2Pos, Tallrik3Pos;
    Template GallerDoor, WoodenBox, Pedistal, Manikin, BurkOH;
    Wire<> GallerDoorPos, WoodenBoxPos, PedistalPos, ManikinPos, BurkOHPos;

    /// Replaces them one after the other, half a second each.
    Sequence cleanUp();
};

}  // namespace game
