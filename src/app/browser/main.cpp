#include <emscripten/emscripten.h>

#include <optional>

#include "app/game_app.h"
#include "engine/host/page.h"

// The page calls these: see web/page/main.js.

namespace {

std::optional<app::GameApp> running;

void openSettings(engine::Settings& settings) {
    using namespace engine::page;
    std::string text(std::size_t(pageLoadSettings(nullptr, 0)), ' ');
    pageLoadSettings(text.data(), int(text.size()));
    settings.open(text, [](const std::string& changed) { return pageStoreSettings(changed.c_str()); });
}

}  // namespace

extern "C" {

/// The page has put the pack among the program's files.
EMSCRIPTEN_KEEPALIVE void startGame(unsigned seed) {
    running.emplace(app::GameApp::Setup{.pack = "/morvid.pack", .openSettings = openSettings, .seed = seed});
}

/// Returns false once the player has asked to leave.
EMSCRIPTEN_KEEPALIVE bool runFrame() { return running->frame(); }
}
