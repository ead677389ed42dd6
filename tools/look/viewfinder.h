#pragma once

#include "engine/render/camera.h"
#include "engine/scene/ref.h"

namespace tools {

using namespace engine;

/// The first object of that name, on or off. Throws std::runtime_error if there is none.
Object objectNamed(std::string_view name);
/// Switches an object on, and all that it hangs from.
void reveal(Object object);

/// A camera of a tool's own, which draws in place of the scene's for as long as it lives.
class Viewfinder {
public:
    Viewfinder();
    ~Viewfinder();

    void stand(Vec3 eye, float yaw, float pitch, float fieldOfView = 60);
    /// Fills the view with what shows of an object, from its front or so many degrees round and above it.
    void frame(Object object, float yaw = 25, float pitch = 15, float zoom = 1);
    /// Looks across a room from one of its four corners, at the height of the player's eyes.
    void survey(const Bounds& room, int corner);
    void survey(std::string_view room, int corner);

private:
    Ref<Camera> camera_;
};

}  // namespace tools
