#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

/// The small steps that every lock and puzzle is put together from.
namespace scenes::props {

using namespace engine;

/// Nobody hides behind what is on this layer.
inline constexpr int smallThingsLayer = 10;

/// A part that moves or is switched.
inline Object part(Object parent, std::string_view name, Mesh mesh, const Pose& pose = {}) {
    const Object object = Object::create(name, parent, pose);
    object.add<Renderer>(mesh);
    return object;
}

/// A part that never changes.
inline Object fixture(Object parent, std::string_view name, Mesh mesh, const Pose& pose = {}) {
    const Object object = Object::create(name, parent, pose);
    object.add<Renderer>(mesh, Mobility::fixed);
    return object;
}

inline void addSolid(Object object, Vec3 corner, Vec3 opposite) {
    object.add<BoxCollider>(Bounds{glm::min(corner, opposite), glm::max(corner, opposite)});
}

inline Object addZone(Object object, Vec3 center, Vec3 size) {
    object.add<BoxCollider>(center, size).setTrigger();
    return object;
}

/// Makes it something that a view ray meets and knows by its tag.
inline Object makeTarget(Object object, std::string_view tag, Vec3 center, Vec3 size) {
    object.setTag(tag).setLayer(smallThingsLayer).add<BoxCollider>(center, size);
    return object;
}

inline Object animate(Object object, std::initializer_list<Clip> clips) {
    auto& animator = object.add<Animator>();
    for (const Clip& clip : clips) animator.addClip(clip);
    return object;
}

inline Clip turnTo(std::string name, Vec3 angles, float seconds, std::string target = {}) {
    return Clip(std::move(name)).turn(std::move(target), {{0, Vec3(0)}, {seconds, angles}});
}

inline Clip slideBy(std::string name, Vec3 offset, float seconds, std::string target = {}) {
    return Clip(std::move(name)).move(std::move(target), {{0, Vec3(0)}, {seconds, offset}});
}

/// Has the object play a loop for as long as it is switched on.
inline void addLoop(Object object, Sound sound, float volume, float silentBeyond) {
    auto& source = object.add<AudioSource>();
    source.clip = sound;
    source.loops = source.playsWhenSwitchedOn = true;
    source.silentBeyond = silentBeyond;
    source.setVolume(volume);
}

/// A volume round a piece's first box, which tells when the piece lands.
inline Object addLandingVolume(Object piece, float margin = 0.08f) {
    const Ref<BoxCollider> box = piece;
    const Object volume = addZone(piece.addChild("Landing"), box->center(), box->size() + 2 * margin);
    volume.add<AudioSource>();
    return volume;
}

/// Lets the landing of a piece call Morvid, by the rule of that kind of noise maker.
template <class NoiseMaker>
void addNoise(Object piece, Sound sound, Template marker) {
    auto& noise = addLandingVolume(piece).add<NoiseMaker>();
    noise.ParentObject = piece;
    noise.ObjectLjud = sound;
    noise.spawnObject = marker;
}

/// The turn that stands a flat item up, its upper side towards +z.
inline Pose facingOut(Vec3 position, float roll = 0) { return {position, euler(0, 0, roll) * euler(-90, 180, 0)}; }

}  // namespace scenes::props
