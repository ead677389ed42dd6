/*
 * Builds a sash window that the player can climb through in both directions. The controller is
 * given the window, a climbing camera for each direction and a landing point on each side, while a
 * zone on each side carries the component for leaving from there. The cameras are built switched
 * off with their clip and sound in place, so the scraping sound starts when one is switched on.
 */
#include "art/player/hideaways.h"
#include "art/player/view_clips.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/house/door_volumes.h"
#include "game/player/window_climb.h"
#include "scenes/house/plan.h"
#include "scenes/house/player/builders.h"

namespace scenes {
namespace {

using namespace game;

constexpr Vec3 hole = plan::climbingWindow.size;

void addSash(Object window, std::string_view name, Vec3 center, bool slides) {
    // A sash is a little over half the hole high. The centres bring the two towards each other, so
    // they overlap by 0.11 at the middle, and their depths of -0.06 and 0.06 let the lower one
    // slide past.
    const Vec2 size{hole.x - 0.04f, hole.y / 2 + 0.05f};
    const Object sash = window.addChild(name, at(center));
    sash.add<Renderer>(art::sashFrame(size, slides), slides ? Mobility::moving : Mobility::fixed);
    sash.addChild("Pane").add<Renderer>(art::pane(size)).material.shader = Shading::transparent;
}

Object buildWindow() {
    const Object window = Object::create("Window", {}, plan::climbingWindow).setTag("window");
    window.add<BoxCollider>(Vec3(0, hole.y / 2, 0), hole).setNavBake(NavBake::always);
    addSash(window, "UpperSash", {0, hole.y * 0.75f - 0.03f, -0.06f}, false);
    addSash(window, "LowerSash", {0, hole.y * 0.25f + 0.03f, 0.06f}, true);
    // This is an offset from the lower sash's place at rest: in a hole 2 high it rises 0.88, from
    // a centre at 0.53 to 1.41, just below the upper sash at 1.47.
    const Vec3 raised{0, hole.y / 2 - 0.12f, 0};
    window.add<Animator>().addClip(
        Clip("WindowOpenClose").move("LowerSash", {{0, {0, 0, 0}}, {0.4f, raised}, {1.5f, raised}, {1.9f, {0, 0, 0}}}));
    return window;
}

/// The camera that starts at `from` and climbs to the other side.
Object addClimbingCamera(const plan::Spot& from, const plan::Spot& to, std::string clip, float seconds) {
    // The view begins at a standing player's eye height on the near side, but already takes the
    // yaw of the far spot.
    const Object camera = Object::create("WindowCam", {}, at(from.position + toPlayerEye, to.yaw)).switchOff();
    camera.add<Camera>();
    camera.add<Animator>().addClip(art::climbClip(std::move(clip), seconds, glm::distance(from.position, to.position)));
    auto& scrape = camera.add<AudioSource>();
    scrape.clip = art::sounds::windowClimb();
    scrape.playsWhenSwitchedOn = true;
    return camera;
}

/// The volume on one side from which the climb is offered, and the point at which the climb from the other side ends.
template <class Zone>
Object addSide(const House& house, const plan::Spot& spot) {
    // The component's player field takes the door ray holder, not the player's body.
    addVolume("WindowZone", spot, {3, 2.5f, 2.6f}).add<Zone>().player = house.mechanisms.doorRayHolder;
    return Object::create("WindowLanding", {}, at(spot.position + toPlayerCenter));
}

}  // namespace

void buildWindowClimb(House& house) {
    auto& climb = house.player.windowClimb.add<PlayerWindowController>();
    climb.player = house.player.body;
    climb.crouchButton = house.hud.crouchButton;  // The level that the Open button switches off.
    climb.morvid = house.cast.morvid;
    climb.window = buildWindow();
    climb.camIndoor = addClimbingCamera(plan::windowInside, plan::windowOutside, "CamInToOut", 2.1f);
    climb.camOutdoor = addClimbingCamera(plan::windowOutside, plan::windowInside, "CamOutToIn", 1.75f);
    climb.PlayerInPos = addSide<CanJumpOut>(house, plan::windowInside);
    climb.PlayerOutPos = addSide<CanJumpIn>(house, plan::windowOutside);
    // A second box over the same hole as the window's own, on a separate object so that it can be
    // switched on and off without the window.
    climb.holeCollider = Object::create("WindowHole", {}, plan::climbingWindow).switchOff();
    climb.holeCollider.add<BoxCollider>(Vec3(0, hole.y / 2, 0), hole);
    climb.SoundOut = house.sound.house;
    climb.SoundIn = house.sound.yard;
}

}  // namespace scenes
