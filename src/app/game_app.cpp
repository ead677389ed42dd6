/*
 * Sets up the game's parts and runs it one frame at a time. Settings must be open before the
 * unplayable ones are dropped, and the scenes added before the first is loaded.
 */
#include "app/game_app.h"

#include "engine/services/services.h"
#include "game/common/stored_settings.h"
#include "scenes/scenes.h"

namespace app {

using namespace engine;

GameApp::GameApp(const Setup& setup)
    : pack_(setup.pack), world_(setup.seed), window_(setup.window), sound_(SoundOutput::openDevice()) {
    setup.openSettings(settings());
    game::dropUnplayableSettings();
    configuration() = setup.configuration;
    setLinkOpener(openInBrowser);
    scenes::addScenes(world_);
    world_.load(scenes::names[0]);
}

bool GameApp::frame() {
    window_.pumpEvents();
    const float elapsed = window_.takeElapsedSeconds();
    const bool hidden = window_.isHidden();
    // The exchange stores the new state at once, so the sound is suspended or resumed only on a
    // change.
    if (std::exchange(wasHidden_, hidden) != hidden && sound_) sound_->setSuspended(hidden);
    if (!hidden) {
        world_.frame(elapsed);
        painter_.draw();
        window_.present();
    }
    return !window_.closeRequested() && !world_.quitRequested();
}

}  // namespace app
