#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

/// The sound banks, the ambience and the music.
struct Soundscape {
    Object effects = Object::create("SoundEffects");  ///< Carries soundEffects, and goes where the player goes.

    // Each carries a backgroundSound. One of the three is up at a time; every morning it is the house's.
    Object house = Object::create("HouseAmbience");
    Object cellar = Object::create("CellarAmbience");
    Object yard = Object::create("YardAmbience");
    /// A backgroundSound with no ambience, always up, for the pause panel's clicks.
    Object clicks = Object::create("PanelClicks");
    /// Carries FadeNightSound: high out of doors, low within.
    Object night = Object::create("NightSound");
    /// Wind in the woods behind the woodshed, which the woodshed's volume lets sound for a while.
    Object forest = Object::create("ForestSound").switchOff();
    /// The woods beyond the lane, which the car's escape lets sound.
    Object laneForest = Object::create("LaneForest").switchOff();

    Object music = Object::create("Music");            ///< Off until the first morning, and for good if unwanted.
    Object teddyMusic = Object::create("TeddyMusic");  ///< Carries fadeUpDownTeddyMusic.

    /// The two sets of creaking boards; the day cycle switches one on.
    Object creakingBoards = Object::create("KnarrandeGolv").switchOff();
    Object creakingBoardsOnExtreme = Object::create("KnarrandeGolvExtreme").switchOff();
};

}  // namespace scenes
