#pragma once

#include <span>

#include "art/mechanisms/leaves.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/house/openables.h"
#include "scenes/house/plan.h"

/// What doors, drawers and levers are put together from.
namespace scenes::mechanisms {

using namespace engine;

/// Something that never moves: a mesh, and boxes to bump into.
Object fixture(std::string_view name, const Pose& pose, Mesh mesh, const std::vector<Bounds>& solids = {});
/// An object below `parent` that shows a mesh.
Object part(Object parent, std::string_view name, const Pose& pose, Mesh mesh);
Object volume(Object parent, std::string_view name, Vec3 center, Vec3 size);
/// Ground that paths go round while the object is on, or for a dormant one while it is set to carve.
Object keepOut(const Pose& pose, Vec3 center, Vec3 size, NavObstacle::Kind kind = NavObstacle::carving);
/// Makes `object` sound while it is on, and switches it off.
Object soundWhileOn(Object object, Sound sound, bool loops = false);

/// The corners of an upright slab that stands on its rear edge, so that it falls over towards +z when it is let go.
std::vector<Vec3> topplingSlab(Vec3 center, Vec3 size);

/// Gives a leaf that stands at its hinge its look, its solid, an Animator and a voice.
Object dressLeaf(Object leaf, const art::LeafShape& shape, Mesh mesh);
Clip swing(std::string_view name, Vec3 angles, float seconds);
Clip slide(std::string_view name, Vec3 offset, float seconds);
/// A shake about `yaw` that dies away.
Clip rattle(std::string_view name, float yaw = 0);
/// Adds an opening clip, and its reverse as the closing one.
void addBothWays(Object object, const Clip& opening, std::string_view closingName);
/// Adds a clip that calls `action` so many seconds in.
void addClipThen(Object object, Clip clip, float seconds, std::function<void()> action);

/// Makes `object` a shut openable of class T that swings or slides by `travel`.
template <class T>
T& makeOpenable(Object object, Clip (*motion)(std::string_view, Vec3, float), Vec3 travel) {
    auto& openable = object.add<T>();
    const game::OpenableKind& kind = openable.kind();
    object.setTag(kind.closedTag);
    addBothWays(object, motion(kind.openClip, travel, kind.wait * 0.95f), kind.closeClip);
    return openable;
}

}  // namespace scenes::mechanisms
