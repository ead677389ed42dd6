/*
 * Projects points into a camera's view, casts rays out through the screen, and picks the camera
 * that draws. Both directions use the same half view, and all cameras share one view size.
 */
#include "engine/render/camera.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

Vec2 currentViewSize{1280, 720};

/// Half the view's width and height, one unit in front of the camera.
Vec2 halfView(const Camera& camera) {
    // At 60 degrees the half height is tan(30°), about 0.577; at 1280 by 720 the half width is
    // then about 1.026.
    return std::tan(glm::radians(camera.fieldOfView) / 2) * Vec2(camera.aspect(), 1);
}

}  // namespace

float Camera::aspect() const { return fixedAspect > 0 ? fixedAspect : currentViewSize.x / currentViewSize.y; }

Vec3 Camera::toViewport(Vec3 worldPoint) const {
    const Vec3 seen = glm::conjugate(object().rotation()) * (worldPoint - object().position());
    if (seen.z == 0) return Vec3(0);
    // Behind the camera z is negative and x and y come out mirrored, so callers must check z.
    return {Vec2(seen) / (seen.z * halfView(*this)) * 0.5f + 0.5f, seen.z};
}

ViewRay Camera::rayThrough(Vec2 screenPoint) const {
    const Vec3 direction{(screenPoint / currentViewSize * 2.0f - 1.0f) * halfView(*this), 1};
    return {object().position(), object().rotation() * glm::normalize(direction)};
}

void Camera::onEnable() {
    static std::uint64_t turns = 0;
    turn_ = ++turns;
}

Camera* drawingCamera() {
    Camera* best = nullptr;
    for (Component* component : activeComponents(typeid(Camera))) {
        auto* camera = static_cast<Camera*>(component);
        if (!camera->draws || !camera->isRunning()) continue;
        if (!best || std::pair(camera->priority, camera->turn_) > std::pair(best->priority, best->turn_)) best = camera;
    }
    return best;
}

Vec2 viewSize() { return currentViewSize; }
// At least one pixel each way keeps the divisions by the view size valid.
void setViewSize(Vec2 pixels) { currentViewSize = glm::max(pixels, Vec2(1)); }

}  // namespace engine
