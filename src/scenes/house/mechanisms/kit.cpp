/*
 * Holds the small steps that the mechanism builders share: making fixed bodies, moving parts,
 * trigger boxes and obstacles, and making the clips that move them. A leaf is first dressed with
 * its mesh, solid, Animator and AudioSource, and only then given clips, because the clip helpers
 * look up an Animator that must already be there. Clips start from zero, which stands for the pose
 * in which the object was placed.
 */
#include "scenes/house/mechanisms/kit.h"

namespace scenes::mechanisms {

Object fixture(std::string_view name, const Pose& pose, Mesh mesh, const std::vector<Bounds>& solids) {
    Object object = Object::create(name, {}, pose);
    object.add<Renderer>(mesh, Mobility::fixed);
    for (const Bounds& solid : solids) object.add<BoxCollider>(solid);
    return object;
}

Object part(Object parent, std::string_view name, const Pose& pose, Mesh mesh) {
    Object object = parent.addChild(name, pose);
    object.add<Renderer>(mesh);
    return object;
}

Object volume(Object parent, std::string_view name, Vec3 center, Vec3 size) {
    Object object = parent.addChild(name, at(center));
    object.add<BoxCollider>(Vec3(0), size).setTrigger();
    return object;
}

// Has no parent, so it does not follow the door or drawer that it is made for.
Object keepOut(const Pose& pose, Vec3 center, Vec3 size, NavObstacle::Kind kind) {
    Object object = Object::create("KeepOut", {}, pose);
    object.add<NavObstacle>(center, size, kind);
    return object;
}

Object soundWhileOn(Object object, Sound sound, bool loops) {
    // Switched off before the source is set up, so that it makes no sound while the house is being
    // built.
    auto& source = object.switchOff().add<AudioSource>();
    source.clip = sound;
    source.loops = loops;
    source.playsWhenSwitchedOn = true;
    return object;
}

// The lower front edge sits at -0.3 of the height and the lower rear edge at -0.5. A slab 1 high
// thus has its front lifted by 0.2, and with nothing under its front half it tips forward.
std::vector<Vec3> topplingSlab(Vec3 center, Vec3 size) {
    std::vector<Vec3> corners;
    for (float x : {-0.5f, 0.5f})
        for (Vec2 edge : {Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, -0.5f), Vec2(-0.3f, 0.5f)})
            corners.push_back(center + size * Vec3(x, edge));
    return corners;
}

Object dressLeaf(Object leaf, const art::LeafShape& shape, Mesh mesh) {
    leaf.add<Renderer>(mesh);
    // A little larger than it looks, so that no ray finds what is behind it through the crack.
    leaf.add<BoxCollider>(shape.center(), shape.box() + Vec3(0.04f, 0.04f, 0));
    leaf.add<Animator>();
    leaf.add<AudioSource>();
    return leaf;
}

Clip swing(std::string_view name, Vec3 angles, float seconds) {
    return Clip(std::string(name)).turn("", {{0, Vec3(0)}, {seconds, angles}});
}

Clip slide(std::string_view name, Vec3 offset, float seconds) {
    return Clip(std::string(name)).move("", {{0, Vec3(0)}, {seconds, offset}});
}

Clip rattle(std::string_view name, float yaw) {
    std::vector<Key> keys;
    // Keys are 0.07 seconds apart, because keys.size() is read before the new key goes in: the
    // first is at 0 and the eighth at 0.49. Both of those have no shake, so the leaf ends where it
    // began.
    for (float shake : {0.0f, 0.9f, -0.6f, 0.8f, -0.4f, 0.5f, -0.2f, 0.0f})
        keys.push_back({0.07f * float(keys.size()), {0, yaw + shake, 0}});
    return Clip(std::string(name)).turn("", keys);
}

void addBothWays(Object object, const Clip& opening, std::string_view closingName) {
    Ref<Animator>(object)->addClip(opening).addClip(opening.reversed(std::string(closingName)));
}

// The clip's name also serves as the name of its event, which is how the event finds the bound
// action.
void addClipThen(Object object, Clip clip, float seconds, std::function<void()> action) {
    Ref<Animator>(object)->bind(clip.name, std::move(action)).addClip(clip.event(seconds, clip.name));
}

}  // namespace scenes::mechanisms
