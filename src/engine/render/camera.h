#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Objects on this layer are the player's hand: they are drawn over the world, so they never cut into a wall.
inline constexpr int handLayer = 8;

/// Where a ray starts, and its direction, of unit length.
struct ViewRay {
    Vec3 origin, direction;
};

/// Looks along its object's forward axis.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< From the bottom of the view to its top, in degrees.
    float nearPlane = 0.1f;
    float farPlane = 35;
    /// False for a camera that only projects, such as an enemy's eye.
    bool draws = true;
    /// Of several running cameras the highest draws; of equals, the one that was switched on last.
    int priority = 0;
    /// Width over height; 0 takes the screen's. Fix it wherever the rules must not depend on the screen's shape.
    float fixedAspect = 0;
    Color background = rgb(0x05070d);

    float aspect() const;
    /// x and y run from 0 to 1 across the view, from its lower left; z is the depth in front of the camera.
    Vec3 toViewport(Vec3 worldPoint) const;
    /// The ray through a point of the screen, in pixels from its lower left.
    ViewRay rayThrough(Vec2 screenPoint) const;

private:
    friend Camera* drawingCamera();

    void onEnable() override;

    std::uint64_t turn_ = 0;  ///< Higher for a camera that was switched on later.
};

/// The camera that draws, which is also the listener. Null if none is running.
Camera* drawingCamera();

/// The size in pixels of what cameras draw into: 1280 by 720 until the host says otherwise.
Vec2 viewSize();
void setViewSize(Vec2 pixels);

}  // namespace engine
