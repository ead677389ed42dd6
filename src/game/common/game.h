#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene.h"

// A component's header only declares handles to the engine's parts; its source includes those that it uses.
namespace engine {
class Animator;
class AudioSource;
class Camera;
class CapsuleMover;
class NavAgent;
class NavObstacle;
class Renderer;
class RigidBody;
class ScreenImage;
class ScreenPicture;
class ScreenText;
}  // namespace engine

namespace game {
using namespace engine;
}
