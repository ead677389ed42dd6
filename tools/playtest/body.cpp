/*
 * Works the game through the screen, as a player's fingers would. Before each frame, LookThumb and
 * StickThumb compare the wanted direction with where the view or the player points and turn it
 * into a finger movement; lookAt and walkStraightTo repeat this until the goal is met or time runs
 * out. The fingers lift when the thumbs go out of scope. Lost control is thrown as LostControl,
 * apart from other failures.
 */
#include "playtest/body.h"

#include "engine/input/touch_control.h"
#include "engine/physics/capsule_mover.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_picture.h"
#include "game/player/look.h"
#include "playtest/session.h"

namespace playtest {
namespace {

constexpr float fastestTurn = 540;  // Degrees a second.
constexpr float steepestLook = 80;

// Yaw is measured from z towards x, and rise from the level: (1, 0, 1) gives 45 and 0 degrees.
Vec2 yawAndRise(Vec3 direction) {
    return glm::degrees(Vec2(std::atan2(direction.x, direction.z),
                             std::atan2(direction.y, glm::length(Vec2(direction.x, direction.z)))));
}

Vec2 degreesPerPixel() {
    auto look = findComponent<game::CameraFollowExample>();
    auto pad = findComponent<TouchControl>();
    if (!look || !pad) throw LostControl("the view cannot be turned");
    return Vec2(1, 0.5f) * look->YawSpeed * 5.0f * pad->gain / screenSize().y;
}

}  // namespace

Object eye() {
    if (Object ray = findNamed("SeeRay")) return ray;
    return drawingCamera() ? drawingCamera()->object() : Object();
}

bool isCrouched() { return player().get<CapsuleMover>()->height() < 2; }

void requireControl() {
    if (!hasControl()) throw LostControl("the player has lost control");
}

float LookThumb::turnTowards(Vec3 direction) {
    Vec2 wanted = yawAndRise(direction), now = yawAndRise(eye().forward());
    // The wanted rise is limited, so a point straight overhead counts as reached at 80 degrees.
    Vec2 off{deltaAngle(now.x, wanted.x), glm::clamp(wanted.y, -steepestLook, steepestLook) - now.y};

    // The stretch of the screen that no button covers.
    const Vec2 middle = screenSize() * Vec2(0.5f, 0.6f), room = screenSize() * Vec2(0.15f, 0.2f);
    // At 60 frames a second this is 9 degrees a frame.
    float most = fastestTurn / options().fps;
    Vec2 stroke = glm::clamp(glm::clamp(off, -most, most) / degreesPerPixel(), -room, room);
    if (!finger_) {
        // Lands half a room back from the middle, against the stroke, which leaves one and a half
        // rooms to move in.
        finger_.emplace(middle - glm::sign(stroke) * room * 0.5f);
    } else if (glm::any(glm::greaterThan(glm::abs(finger_->pixel() + stroke - middle), room))) {
        // Out of room, so the finger lifts for this frame and the next call sets it down afresh.
        finger_.reset();
    } else {
        finger_->moveTo(finger_->pixel() + stroke);
    }
    return glm::length(off);
}

void StickThumb::push(Vec3 way) {
    if (!finger_) {
        home_ = Ref<ScreenPicture>(findNamed("JoystickRing"))->screenRect();
        finger_.emplace(home_.center());
        return;
    }
    Vec2 local{glm::dot(way, player().right()), glm::dot(way, player().forward())};
    // The game takes the speed from the axis that is pushed further.
    float further = std::max({std::abs(local.x), std::abs(local.y), 1e-6f});
    // The longer axis carries the length of way, up to allTheWay: (0.6, 0.8) has length 1 and
    // becomes (0.75, 1), in units of half the ring's width.
    finger_->moveTo(home_.center() +
                    local * (std::min(glm::length(way), StickThumb::allTheWay) / further) * home_.width / 2.0f);
}

void lookAt(Vec3 point) {
    LookThumb thumb;
    if (!waitFor([&] { return thumb.turnTowards(point - eye().position()) < 0.1f; }, 3)) {
        requireControl();
        throw Failure("the view does not turn to " + describe(point));
    }
    frames();
}

void setCrouched(bool crouched) {
    if (isCrouched() == crouched) return;
    // The button toggles, hence the early return above when the stance is already right.
    press("PlayerHukarSigButton");
    wait(0.15f);
    requireControl();
    expect(isCrouched() == crouched, crouched ? "the player crouches" : "the player stands");
}

void walkStraightTo(Vec3 point, const Condition& until) {
    Step step("walk straight to " + describe(point));
    {
        LookThumb look;
        StickThumb stick;
        auto isThere = [&] {
            Vec3 way = (point - feet()) * Vec3(1, 0, 1);
            if (until ? until() : glm::length(way) < 0.15f) return true;
            requireControl();
            // Close to the point its direction swings with each small step, so the view is left
            // alone there.
            if (glm::length(way) > 0.5f) look.turnTowards(way);
            // At 0.2 from the point the stick is pushed 0.4 of the way, so the player slows down
            // as he arrives.
            stick.push(way * 2.0f);
            return false;
        };
        waitUntil(isThere, 5 + 1.5f * glm::distance(point, feet()), "the end of the walk");
    }
    frames(2);
}

}  // namespace playtest
