#pragma once

#include "game/common/game.h"

namespace game {

class TextInactivate;

/// Shows a handle and a lump of iron on the screen, and frees a boarded door once both its planks are broken.
class haveObjects : public Behaviour {
public:
    bool handleOK = false, ironKlumpOK = false;
    bool playerStandOnPlatta = false;  ///< The player stands on the pressure plate.
    bool brakedPlanka1 = false, brakedPlanka2 = false;
    bool plankaDoorTag = false;                    ///< The door has been freed.
    Ref<ScreenPicture> handleBild, ironKlumpBild;  ///< "Bild" is a picture.
    Object plankaDoorHolder, crowbarBild;

    void onFrame() override;
};

/// Ends its emitter's particles where they hit something, and logs a hit on a vase.
class particleCollider : public Behaviour {
public:
    void onStart() override;
};

/// Shows how many of eight books have been found, and a sign when all have.
class CountBooks : public Behaviour {
public:
    int books = 0;
    bool findAllBooks = false;
    Wire<ScreenText> bookText;
    Wire<TextInactivate> allaBooksSkylt;  ///< The sign.

    void countUpBooks() { ++books; }
    void onFrame() override;
};

/// Shows a count of keys.
class CountKeys : public Behaviour {
public:
    int keys = 0;
    Wire<ScreenText> keyCounterParent;

    void countUpkeys() { ++keys; }
    void countDownkeys() { --keys; }
    void onFrame() override;
};

}  // namespace game
