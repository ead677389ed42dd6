#pragma once

#include "engine/physics/rigid_body.h"
#include "scenes/house/mechanisms/kit.h"

/// What locks and puzzles are put together from, beside the mechanisms' kit.
namespace scenes::props {

using namespace engine;
using mechanisms::fixture, mechanisms::part, mechanisms::slide, mechanisms::swing;

/// Nobody hides behind what is on this layer.
inline constexpr int smallThingsLayer = 10;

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

/// Has the object play a loop for as long as it is switched on.
inline void addLoop(Object object, Sound sound, float volume, float silentBeyond) {
    auto& source = object.add<AudioSource>();
    source.clip = sound;
    source.loops = source.playsWhenSwitchedOn = true;
    source.silentBeyond = silentBeyond;
    source.setVolume(volume);
}

/// A volume round a piece, which tells when the piece lands: round its box if it has one, else round its mesh.
inline Object addLandingVolume(Object piece) {
    const Ref<BoxCollider> box = piece;
    const Bounds shape = box ? Bounds{box->center() - box->size() / 2.0f, box->center() + box->size() / 2.0f}
                             : piece.get<Renderer>()->mesh.data().bounds;
    const Object volume = addZone(piece.addChild("Landing"), shape.center(), shape.size() + 0.16f);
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
