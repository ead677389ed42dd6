/*
 * Puts the menu scene together: the lasting services first, then the shared objects, then
 * backdrop, sound and screens. The screens refer to one another only through MenuScene, whose
 * screen objects all start switched off. The help screen is not built from here but by
 * buildTitleScreen, which wires its Close button.
 */
#include "scenes/menu/menu.h"

#include "art/screen/backdrop.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/frontend/ads_manager.h"
#include "game/frontend/music.h"
#include "game/frontend/sound_banks.h"
#include "game/frontend/transitions.h"
#include "scenes/screen/widgets.h"

namespace scenes {
namespace {

void addLayer(Object backdrop, std::string_view name, const art::backdrop::Layer& layer, int depth) {
    auto& image = backdrop.addChild(name).add<RawImage>();
    image.layout = {.offset = layer.place.center(), .size = {layer.place.width, layer.place.height}};
    image.texture = layer.picture;
    image.depth = depth;
}

void buildBackdrop() {
    const Object backdrop = Object::create("Backdrop");
    addLayer(backdrop, "Parsonage", art::backdrop::parsonage(), -3);
    addLayer(backdrop, "Watcher", art::backdrop::watcher(), -2);
    addLayer(backdrop, "FarMist", art::backdrop::mist(1), -2);
    addLayer(backdrop, "NearMist", art::backdrop::mist(2), -1);
    // The tracks find their targets by the child names given above, so a layer renamed there must
    // be renamed here. The mists drift in opposite directions, and each ends at 48 where it began
    // at 0, so the loop has no jump. The watcher is gone from 13 to 19 and from 36 to 39.
    backdrop.add<Animator>().addAutoClip(
        Clip("Night")
            .move("FarMist", {{0, {-0.08f, 0.05f, 0}}, {24, {0.08f, 0.05f, 0}}, {48, {-0.08f, 0.05f, 0}}})
            .move("NearMist", {{0, {0.15f, -0.03f, 0}}, {24, {-0.15f, -0.03f, 0}}, {48, {0.15f, -0.03f, 0}}})
            .show("Watcher", {{0, true}, {13, false}, {19, true}, {36, false}, {39, true}})
            .loop());
}

void buildSound(const MenuScene& menu) {
    menu.sounds.add<AudioSource>().positional = false;
    menu.sounds.add<game::soundEffectsMenu>().knappLjud = art::sounds::buttonClick();
    auto& clicks = menu.sounds.add<game::ButtonClicks>();
    clicks.buttonclick = clicks.bearTrap = art::sounds::buttonClick();

    auto& music = menu.music.add<AudioSource>();
    music.clip = art::sounds::menuTheme();
    music.loops = true;
    music.positional = false;
    music.setVolume(0.6f);
    menu.music.add<game::stopMusik>();
}

/// What lasts for the whole run is made with the first menu.
void startServices() {
    // buildMenu runs each time the scene is built, so this test keeps a second set of services
    // from being made.
    if (game::AdsManager::Instance()) return;
    const Object services = Object::create("AdsManager");
    services.add<game::AdsManager>();
    services.add<game::PlayVideoAds>();
}

}  // namespace

// The plate lies one depth under the screen's own contents and lets a fifth of the backdrop
// through.
void beginScreen(Object screen, std::string_view heading) {
    addPlate(screen, Layout::fullScreen(), {.fill = withAlpha(palette::night, 0.8f)}, depth::panel - 1);
    addHeading(screen, heading, {0, 0.385f}, depth::panel);
}

void buildMenu() {
    startServices();
    // Making a MenuScene creates its objects, so there is one per build and every screen is handed
    // this same one.
    const MenuScene menu;
    buildBackdrop();
    buildSound(menu);
    buildConsentScreen(menu);
    buildTitleScreen(menu);
    buildOptionsScreen(menu);
}

}  // namespace scenes
