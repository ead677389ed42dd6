#pragma once

#include "game/common/game.h"

namespace game {

/// The screen texts that name the item in view.
struct ItemLabels {
    Wire<> hangLockKeyText, hammerText, safeKeyText;
    Wire<> AvbitarTongText, HusnyckelText;  ///< The wire cutter, the exit key.
    Wire<> padlockCodeText, CrossbowText, TranquilizerDartText, weaponKeyText, screwdriverText, plankText, batteryText;
    Wire<> tavelbitText;  ///< A piece of the picture.
    Wire<> playhouseKeyText, melonText, teddyText, cogwheelText, winchhandleText, PartOfShotgunText, ShotgunText;
    Wire<> AmmoText, carKeyText, EnginePartText, SparkPlugText, GasolineCanText, CarBatteryText, WrenchText, MeatText;
    Wire<> specialKeyText, bookText;
};

/// The screen texts that say why a press did nothing.
struct HintTexts {
    Wire<> NeedhangLockKeyText, NeedhammerText, NeedsafeKeyText;
    Wire<> NeedAvbitarTongText, NeedHusnyckelText;  ///< The wire cutter, the exit key.
    Wire<> NeedpadlockCodeText, NeedCrossbowText;
    Wire<> CantopenDoorYetText;  ///< Shown by the exit door.
    Wire<> NeedweaponKeyText, NeedscrewdriverText, NeedbatteryText;
    Wire<> missinTavelbitarText;  ///< Pieces of the picture are missing.
    Wire<> NeedplayhouseKeyText, cutThingsHereText, SomethingMissingHereText, somethingInsideMelonText;
    Wire<> NeedWinchhandleText, NeedFindSwitchText, NeedShotgunText, ShotgunLoadedText, NeedcarKeyText;
    Wire<> NeedCarBatteryText, NeedGasolineText, NeedEnginePartText, NeedWrenchText, NeedSparkPlugText;
    Wire<> emptyPlateText, NeedSpecialKeyText, MaybePutSomethingHereText;
};

using Label = Wire<> ItemLabels::*;
using Hint = Wire<> HintTexts::*;

}  // namespace game
