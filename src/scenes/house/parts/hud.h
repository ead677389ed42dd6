#pragma once

#include <array>

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

struct House;

/// The controls, texts and overlays on the screen. Unless it says otherwise, each button, ring and overlay carries a
/// ScreenPicture and starts switched off, and each holder starts on. The buttons get their picture, place and key here,
/// and their behaviour from the area that they serve.
struct Hud {
    Object root = Object::create("Hud");

    // The pause panel switches these five and nothing else does, so resuming never frees a trapped or hidden player.
    Object whilePlayingPause = root.addChild("PauseButtonHolder");
    Object whilePlayingMove = root.addChild("MoveControlsHolder");
    Object whilePlayingCrouch = root.addChild("CrouchControlsHolder");
    Object whilePlayingHide = root.addChild("HideControlsHolder");
    Object whilePlayingCar = root.addChild("CarControlsHolder");

    Object optionButton = whilePlayingPause.addChild("OptionButton");  ///< Pauses.
    Object pausePanel = root.addChild("OptionMenu");                   ///< A holder; starts off.

    // Moving and looking. These start on; the day cycle switches the two parents.
    Object joystickParent = whilePlayingMove.addChild("JoystickParent");
    Object joystick = joystickParent.addChild("Joystick");  ///< The knob.
    Object joystickRing = joystick.addChild("JoystickRing");
    Object lookPad = whilePlayingMove.addChild("Swipe");  ///< Carries the TouchControl.
    Object crouchParent = whilePlayingCrouch.addChild("CrouchButtonParent");
    Object crouchButton = crouchParent.addChild("PlayerHukarSigButton");

    // The hand.
    Object useButton = whilePlayingMove.addChild("PickUpButton");
    Object openButton = whilePlayingMove.addChild("OpenDoorButton");
    Object placeButton = whilePlayingMove.addChild("PlaceButton");
    Object dropButtonHolder = whilePlayingMove.addChild("DropButtonHolder");
    Object dropButton = dropButtonHolder.addChild("DropButton");
    Object crossbowButtonHolder = whilePlayingMove.addChild("ShootButtonHolder");
    Object crossbowButton = crossbowButtonHolder.addChild("ShootArrowButton");
    Object shotgunButtonHolder = whilePlayingMove.addChild("ShootGunButtonHolder");
    Object shotgunButton = shotgunButtonHolder.addChild("ShootGunButton");

    // Buttons to hold down. A bar carries a ScreenImage, whose fill starts at 0.
    Object trapButton = whilePlayingMove.addChild("TrapButton");  ///< Starts on, with its picture disabled.
    Object trapBar = whilePlayingMove.addChild("TrapBar");        ///< Starts on; nothing shows while it is empty.
    Object crankButton = whilePlayingMove.addChild("CrankButton");
    Object fuelButton = whilePlayingMove.addChild("FillFuelButton");
    Object fuelMeter = whilePlayingMove.addChild("FillFuelMeter");  ///< The frame round the bar.
    Object fuelBar = fuelMeter.addChild("FillFuelBar");             ///< Starts on, within its meter.

    // Hiding.
    Object allBedButtons = whilePlayingHide.addChild("AllBedButtons");
    std::array<Object, 3> bedButtons = {allBedButtons.addChild("BedButton1"), allBedButtons.addChild("BedButton2"),
                                        allBedButtons.addChild("BedButton3")};
    Object coffinButton = allBedButtons.addChild("CoffinButton");
    Object backyardCoffinButton = allBedButtons.addChild("CoffinButtonBackyard");
    Object wardrobeButton = whilePlayingHide.addChild("WardrobeDoorButton");  ///< Opens the walk-in wardrobe.

    // The car.
    Object carButton = allBedButtons.addChild("CarButton");  ///< Gets in and out.
    Object startCarButton = whilePlayingCar.addChild("StartCarButton");
    Object forwardButton = whilePlayingCar.addChild("ForwardButton");
    Object reverseButton = whilePlayingCar.addChild("ReverseButton");

    Object crosshairDot = whilePlayingMove.addChild("MittPrick");
    Object crosshairRing = whilePlayingMove.addChild("MittenRing");

    // Overlays, all at full strength.
    Object blackScreen = root.addChild("BlackScreen");  ///< Starts on.
    Object bloodStuck = root.addChild("BloodScreen");
    Object bloodHit = root.addChild("BloodScreenHit");
    Object bloodBitten = root.addChild("BloodScreenBitten");
    Object bloodOnWaking = root.addChild("BloodScreenWaking");  ///< Faint: the mornings of days 4 and 6.
    Object bloodAtTheEnd = root.addChild("BloodScreenEnd");

    Object dayTexts = root.addChild("AllTexts");  ///< Holder for the day titles.
    Object hints = whilePlayingMove.addChild("Hints");
    Object labels = whilePlayingMove.addChild("Labels");

    // Each of these makes an object with a ScreenPicture that shows the text, switched off.

    /// A line in the player's voice, or a message. Those that show together are stacked.
    Object hint(std::string_view text) const;
    /// The name of what the player looks at or holds, just below the crosshair.
    Object label(std::string_view text) const;
};

void buildHud(House& house);

}  // namespace scenes
