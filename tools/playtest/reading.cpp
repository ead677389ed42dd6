// Waiting, checking and reading the scene.
#include "engine/physics/capsule_mover.h"
#include "engine/physics/raycast.h"
#include "game/interaction/pick_up.h"
#include "game/player/movement.h"
#include "playtest/body.h"
#include "playtest/session.h"

namespace playtest {
namespace {

// The player's line is left out when there is no player, since feet() and hasControl() need one,
// and Morvid's when she is not found.
std::string report(std::string_view reason) {
    std::string text = fmt::format("{}\n  at {:.2f} s in \"{}\"", reason, session().gameSeconds(), sceneName());
    for (const std::string& step : session().steps) text += "\n  while: " + step;
    if (player())
        text += fmt::format("\n  day {}; the player stood at {}{}; the ray met {}", day(), describe(feet()),
                            hasControl() ? "" : " without control", describe(inView()));
    if (const Object morvid = findNamed("MorvidParent"))
        text += fmt::format("\n  Morvid stood at {}{}", describe(morvid.position()),
                            session().isHoldingMorvid() ? ", held" : "");
    return text;
}

}  // namespace

Failure::Failure(std::string_view reason) : std::runtime_error(report(reason)) {}

std::string describe(Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

std::string describe(Object object) {
    return object ? fmt::format("\"{}\" [{}] at {}", object.name(), object.tag(), describe(object.position()))
                  : "nothing";
}

void frames(int count) {
    for (int i = 0; i < count; ++i) session().frame();
}

// Rounds up to whole frames: at 30 a second, 0.32 s makes 9.6 and so runs 10.
void wait(float seconds) { frames(int(std::ceil(seconds * options().fps))); }

// The condition is tested before the clock, so one that already holds costs no frame, and one that
// comes true on the frame that reaches the deadline still counts.
bool waitFor(const Condition& condition, float seconds) {
    for (double end = session().gameSeconds() + seconds; !condition(); frames())
        if (session().gameSeconds() >= end) return false;
    return true;
}

void waitUntil(const Condition& condition, float seconds, std::string_view what) {
    if (!waitFor(condition, seconds)) throw Failure(fmt::format("expected within {} s: {}", seconds, what));
}

void expect(bool holds, std::string_view what) {
    if (!holds) throw Failure(fmt::format("expected: {}", what));
}

void shot(std::string_view name) { session().shot(name); }

Object player() { return session().player(); }
int day() { return session().day(); }

Vec3 feet() {
    const auto* mover = player().get<CapsuleMover>();
    return player().position() - axis::up * (mover ? mover->height() / 2 : 0);
}

// An active player is not enough: a touch control may be gone, the player may have been taken, or
// the forward speed may be zero.
bool hasControl() {
    if (!player().isActive() || !findNamed("Joystick") || !findNamed("Swipe")) return false;
    const auto* hand = player().get<game::pickUp>();
    return !(hand && hand->playerTaken) && player().get<game::FPSControllerNEW>()->forwardSpeed > 0;
}

std::optional<Item> heldItem() {
    const auto* hand = player().get<game::pickUp>();
    return hand ? hand->heldItem() : std::nullopt;
}

// Walks down from the roots only when findNamed comes back empty. The first match wins where names
// repeat, and a miss throws, so callers may use the result unchecked.
Object named(std::string_view name) {
    if (Object active = findNamed(name)) return active;
    for (Object root : world().roots())
        if (Object found = root.name() == name ? root : root.descendant(name)) return found;
    throw Failure(fmt::format("there is no object named \"{}\"", name));
}

Object tagged(std::string_view tag) {
    std::vector<Object> found;
    findAllTagged(tag, found);
    if (found.empty()) throw Failure(fmt::format("no active object is tagged \"{}\"", tag));
    // Measured in a straight line, through walls and floors, so the nearest may not be the
    // quickest to walk to.
    auto away = [](Object object) { return glm::distance(object.position(), player().position()); };
    return *std::min_element(found.begin(), found.end(), [&](Object a, Object b) { return away(a) < away(b); });
}

Object inView() {
    auto hit = raycastFrom(eye(), game::pickUp::reach, viewMask);
    return hit ? Object(*hit) : Object();
}

}  // namespace playtest
