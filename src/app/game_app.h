#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/assets/pack.h"
#include "engine/audio/sound_output.h"
#include "engine/host/window.h"
#include "engine/scene/world.h"
#include "engine/services/configuration.h"
#include "engine/services/settings.h"
#include "engine/ui/frame_painter.h"

namespace app {

/// The whole game, for any host that can call `frame` again and again.
class GameApp {
public:
    /// What differs from host to host.
    struct Setup {
        std::filesystem::path pack;
        engine::Window::Options window;
        engine::Configuration configuration;
        std::function<void(engine::Settings&)> openSettings;
        std::uint64_t seed = 1;
    };

    /// Loads the menu. Whatever it throws has one line of text for the player.
    explicit GameApp(const Setup& setup);

    /// Reads the input, steps the world and draws it; while the window is hidden, the game stands still.
    /// It never waits. Returns false once the player has asked to leave.
    bool frame();

    engine::Window& window() { return window_; }

private:
    engine::AssetPack pack_;
    engine::World world_;
    engine::Window window_;
    engine::FramePainter painter_;
    std::unique_ptr<engine::SoundOutput> sound_;
    bool wasHidden_ = false;
};

}  // namespace app
