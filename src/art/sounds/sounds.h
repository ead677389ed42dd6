#pragma once

#include <vector>

#include "engine/assets/asset.h"

/// Every sound of the game. Those marked as loops join up without a seam.
namespace art::sounds {

using engine::Sound;
using Sounds = std::vector<Sound>;

// Feet and body.
Sounds stepsOnWood();
Sounds stepsOnGravel();
Sounds heavyStepsOnWood();
Sounds heavyStepsOnGravel();
Sounds boardCreaks();
Sound crouch();
Sound standUp();
Sound slideUnderBed();
Sound slideOutOfBed();
Sound climbOutOfBed();  ///< Sheets and bed springs, for the six seconds of waking up.
Sound windowClimb();
Sound softLanding();
Sound deadlyLanding();
Sound fallingWind();  ///< Loop.
Sound blow();         ///< The carpet beater comes down.

// Doors and furniture.
Sound doorOpens();
Sound doorCloses();
Sound doorRattles();
Sound doorUnlocks();
Sound heavyDoorOpens();
Sound cupboardOpens();
Sound cupboardCloses();
Sound glassDoor();
Sound fridgeDoor();
Sound microwaveDoor();
Sound drawerOut();
Sound drawerIn();
Sound coffinCloses();
Sound coffinOpens();
Sound cageOpens();
Sound cageCloses();
Sound clockChime();

// Things that fall or break.
Sounds woodKnocks();  ///< Something small and wooden lands: a picture, a tool.
Sound furnitureFalls();
Sound plankFalls();
Sound metalFalls();  ///< A candlestick, a wrench.
Sound heavyMetalFalls();
Sound tinFalls();
Sound keyFalls();
Sound chinaBreaks();
Sound glassBreaks();
Sound softThud();  ///< Cloth, cardboard, meat.
Sound bodyFalls();
Sound woodSplinters();
Sound floorGivesWay();

// Hands and tools.
Sound pickUp();
Sound pickUpKey();
Sound pickUpWeapon();
Sound pickUpTeddy();
Sound pickUpCan();
Sound putDown();
Sound fitPart();
Sound snip();
Sound metalRattles();  ///< A locked safe, boot or cage.
Sound pryPlank();
Sound turnScrew();
Sound squelch();

// Mechanisms.
Sound click();  ///< A switch, a button, a pressure plate.
Sound lever();
Sound ratchet();  ///< Loop: a crank, cogwheels.
Sound woodSlides();
Sound stoneSlides();
Sound tileSlides();
Sound barDrops();
Sound safeOpens();
Sound guillotineFalls();
Sound chop();
Sound fanRuns();  ///< Loop.
Sound fanStrikes();
Sound steam();          ///< Loop.
Sound waterTrickles();  ///< Loop.
Sound alarmBeep();
Sound trapSnaps();
Sound trapPried();

// Weapons.
Sound crossbowShot();
Sound crossbowLoads();
Sound gunShot();
Sound gunLoads();
Sound gunEmpty();
Sound explosion();

// The car.
Sound carDoorOpens();
Sound carDoorShuts();
Sound lidOpens();
Sound lidShuts();
Sound engineStarts();
Sound engineIdles();  ///< Loop.
Sound engineRevs();
Sound engineStops();
Sound carCrash();
Sound wallCollapses();
Sound garageDoor();
Sound fuelPours();  ///< Loop.

// The inhabitants.
Sounds morvidMutters();
Sound morvidLaughs();
Sound morvidBreathes();  ///< Loop: what lets the player place her by ear.
Sound spiderHisses();
Sound spiderBites();
Sound spiderDies();
Sound spiderScuttles();    ///< Loop.
Sound farmhandBreathes();  ///< Loop.
Sound farmhandPants();     ///< Loop.
Sound farmhandWalks();     ///< Loop.
Sound farmhandRuns();      ///< Loop.
Sound farmhandGroans();
Sound farmhandRoars();
Sound batsScatter();
Sound ghostWails();

// Stings and the menu.
Sound caughtSting();
Sound scareSting();
Sound dayBell();
Sound gameOverSting();
Sound buttonClick();

// Ambience and music. All are loops but the last two.
Sound houseAmbience();
Sound cellarAmbience();
Sound yardAmbience();
Sound nightSound();  ///< The fields and woods all round, far off.
Sounds crickets();   ///< One cricket in each take.
Sound menuTheme();
Sound houseTheme();
Sound musicBox();
Sound endingTheme();
/// Not a loop: a gust goes through the woods, and dies away again within 20 seconds.
Sound forestWind();

}  // namespace art::sounds
