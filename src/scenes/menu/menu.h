#pragma once

#include "engine/scene/object.h"

namespace scenes {

using namespace engine;

/// The objects of the menu scene that more than one of its screens refers to. One screen shows at a time.
struct MenuScene {
    Object sounds = Object::create("MenuSounds");  ///< Carries both banks of clicks.
    Object music = Object::create("MenuMusic");

    Object consent = Object::create("ConsentScreen").switchOff();
    Object title = Object::create("TitleScreen").switchOff();
    Object options = Object::create("OptionsScreen").switchOff();
    Object help = Object::create("HelpScreen").switchOff();

    Object playButton = title.addChild("Play");
    /// All the title's buttons but Play and Help, which come and go with them.
    Object otherButtons = title.addChild("OtherButtons").switchOff();
    Object privacyGroup = otherButtons.addChild("PrivacyGroup");
};

/// Builds "Menu".
void buildMenu();

void buildTitleScreen(const MenuScene& menu);
void buildConsentScreen(const MenuScene& menu);
void buildOptionsScreen(const MenuScene& menu);
/// Returns its Close button.
Object buildHelpScreen(const MenuScene& menu);

/// Darkens all that is behind `screen`, and gives it a heading.
void beginScreen(Object screen, std::string_view heading);

}  // namespace scenes
