#pragma once

#include "game/common/game.h"

namespace game {

/// A plate that falls off its wall when all its screws are out.
class ScrewPlate : public Behaviour {
public:
    bool skruv1 = false, skruv2 = false;  ///< That screw is out.
    Wire<> Screw1, Screw2;
    bool skruvBorta = false;  ///< The fall has begun.

    /// Removes that screw once it has turned out. The caller runs the sequence.
    Sequence Screw1Bort() { return remove(Screw1); }
    Sequence Screw2Bort() { return remove(Screw2); }

    void onFrame() override;

protected:
    virtual bool allScrewsOut() const { return skruv1 && skruv2; }
    Sequence remove(Object screw);

private:
    Sequence plattaFaller();  ///< The plate falls.
};

/// The screw plate indoors.
class skruvplatta : public ScrewPlate {};

/// The screw plate in the yard.
class skruvplattaOutside : public ScrewPlate {
public:
    bool skruv3 = false, skruv4 = false;
    Wire<> Screw3, Screw4;

    Sequence Screw3Bort() { return remove(Screw3); }
    Sequence Screw4Bort() { return remove(Screw4); }

private:
    bool allScrewsOut() const override { return ScrewPlate::allScrewsOut() && skruv3 && skruv4; }
};

}  // namespace game
