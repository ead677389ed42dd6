#pragma once

#include "game/house/openable.h"

namespace game {

/// The family's table.
namespace kinds {
extern const OpenableKind innerDoor, atticDoor, backDoor, smallDoor, wardrobe, cupboard1, cupboard2, fridge, drawer1,
    drawer2, cabinetL, cabinetR, cabinetVRL, cabinetVRR, boot, bonnet;
}

// The four ways in which openables sound.

class Door : public Openable {
public:
    Sound doorOpen, doorClose;

protected:
    using Openable::Openable;
    Sound soundOf(Move move) const override { return move == Move::open ? doorOpen : doorClose; }
};

class LockableDoor : public Door {
public:
    Sound doorLockedLjud;    ///< The rattle.
    Sound doorUnLockedLjud;  ///< Opening a door that was locked.

protected:
    using Door::Door;
    Sound soundOf(Move move) const override;
};

class CupboardDoor : public Openable {
public:
    Sound doorLjud;  ///< The hinge.

protected:
    using Openable::Openable;
    Sound soundOf(Move) const override { return doorLjud; }
};

class Drawer : public Openable {
public:
    Sound LodaUt, LodaIn;  ///< Sliding out, and in.

protected:
    using Openable::Openable;
    Sound soundOf(Move move) const override { return move == Move::open ? LodaUt : LodaIn; }
};

/// One row of the table, as a class.
template <class Base, const OpenableKind& row>
class OfKind : public Base {
public:
    OfKind() : Base(row) {}
};

class OpenCloseDoors : public OfKind<LockableDoor, kinds::innerDoor> {};
class OpenCloseDoorVind : public OfKind<LockableDoor, kinds::atticDoor> {};  ///< Shuts and locks itself.
class OpenCloseBackdoor : public OfKind<LockableDoor, kinds::backDoor> {};
class OpenCloseSmallDoors : public OfKind<Door, kinds::smallDoor> {};
class OpenCloseKitchenDoor1 : public OfKind<CupboardDoor, kinds::cupboard1> {};
class OpenCloseKitchenDoor2 : public OfKind<CupboardDoor, kinds::cupboard2> {};
class OpenCloseKyl : public OfKind<CupboardDoor, kinds::fridge> {};                ///< The fridge door.
class OpenCloseLoda1 : public OfKind<Drawer, kinds::drawer1> {};                   ///< A drawer.
class OpenCloseLoda2 : public OfKind<Drawer, kinds::drawer2> {};                   ///< A drawer.
class openCloseVitrindoorL : public OfKind<CupboardDoor, kinds::cabinetL> {};      ///< The hall's display cabinet.
class openCloseVitrindoorR : public OfKind<CupboardDoor, kinds::cabinetR> {};      ///< The hall's display cabinet.
class openCloseVitrindoorVRL : public OfKind<CupboardDoor, kinds::cabinetVRL> {};  ///< The parlour's display cabinet.
class openCloseVitrindoorVRR : public OfKind<CupboardDoor, kinds::cabinetVRR> {};  ///< The parlour's display cabinet.
class openCloseBaklucka : public OfKind<Door, kinds::boot> {};                     ///< The car's boot lid.
class openCloseMotorhuv : public OfKind<Door, kinds::bonnet> {};                   ///< The car's bonnet.

/// A wardrobe door.
class OpenCloseGarde1 : public OfKind<CupboardDoor, kinds::wardrobe> {
public:
    Sound doorLjud2;  ///< Shutting.

private:
    Sound soundOf(Move move) const override { return move == Move::open ? doorLjud : doorLjud2; }
};

/// On a thing that lies in a drawer: it rides along once the drawer has touched it.
class objectIsMoving : public Behaviour {
public:
    void onTriggerEnter(const Contact& body) override;
};

}  // namespace game
