#pragma once

#include <functional>

#include "engine/animation/clip.h"
#include "engine/assets/asset.h"
#include "engine/scene/object.h"

/// Cameras and sounds for cut-scenes.
namespace scenes {

using namespace engine;

/// An object that plays a sound, heard alike everywhere, each time it is switched on. It starts off.
Object addCue(std::string_view name, Sound sound);

/// Where a camera is at some moment, and the point that it looks at.
struct Framing {
    float time;
    Vec3 eye, subject;
    float roll = 0;
};

/// The clip that takes a camera, at rest at the world's origin, through these framings.
Clip cameraMove(std::string name, const std::vector<Framing>& framings);

/// A camera that starts off, and goes through its framings whenever it is switched on.
Object addShot(std::string_view name, const std::vector<Framing>& framings, float fieldOfView = 60);

/// Does something so many seconds after `stage` has been switched on.
void addAction(Object stage, float time, std::function<void()> action);

/// A figure of Morvid that walks from one point to another at her own pace once it is switched on, and then stands.
Object addWalkingMorvid(Object parent, Vec3 from, Vec3 to, float delay = 0);

}  // namespace scenes
