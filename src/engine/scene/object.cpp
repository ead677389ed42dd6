/*
 * Carries out what an Object handle offers by looking up its node on each call, so a handle whose
 * object is gone reads as empty and most changes to it do nothing. Poses are stored relative to
 * the parent, and the world pose is a cache that is refilled when read. Setters in world space
 * convert to the parent's space and end in setLocalPose, which tells the store of the move.
 * Changes of parent, activity and components are passed to the store.
 */
#include "engine/scene/object.h"

#include "engine/scene/world_state.h"

namespace engine {

namespace {

// Returned by reference where there is no node. It also serves as the outer pose of an object
// without a parent.
const Pose nowhere;

ObjectStore& store() { return worldState().objects; }

}  // namespace

Node* Object::node() const { return currentWorldState ? currentWorldState->objects.find(*this) : nullptr; }

Object Object::create(std::string_view name, Object parent, const Pose& pose) {
    return store().create(name, parent, pose);
}

void Object::destroy(float delay) const {
    if (node()) store().removeAt(*this, gameTime() + delay);
}

void Object::keepAcrossScenes() const {
    if (Node* n = node()) {
        // Detached first, keeping its place in the world, so that it does not hang from a parent
        // that stays behind.
        setParent({});
        n->persistent = true;
    }
}

std::string_view Object::name() const {
    const Node* n = node();
    return n ? n->labels[nameLabel].word->text : std::string_view();
}

std::string_view Object::tag() const {
    const Node* n = node();
    return n ? n->labels[tagLabel].word->text : std::string_view();
}

int Object::layer() const { return node() ? node()->layer : 0; }

Object Object::setName(std::string_view name) const {
    if (Node* n = node()) n->relabel(nameLabel, name);
    return *this;
}

Object Object::setTag(std::string_view tag) const {
    if (Node* n = node()) n->relabel(tagLabel, tag);
    return *this;
}

Object Object::setLayer(int layer) const {
    if (Node* n = node()) n->layer = layer;
    return *this;
}

bool Object::isOn() const { return node() && node()->on; }

bool Object::isActive() const { return node() && node()->active; }

Object Object::setOn(bool on) const {
    // Only a real change reaches the store; setting the same value again costs nothing more.
    if (Node* n = node(); n && std::exchange(n->on, on) != on) store().refreshActive(*n);
    return *this;
}

Object Object::parent() const { return node() ? node()->parent : Object(); }

std::span<const Object> Object::children() const {
    const Node* n = node();
    return n ? std::span<const Object>(n->children.data(), n->children.size()) : std::span<const Object>();
}

Object Object::descendant(std::string_view wanted) const {
    // Depth first: a child's whole subtree is searched before its next sibling, and the first
    // match wins. The object itself is not considered.
    for (Object child : children()) {
        if (child.name() == wanted) return child;
        if (Object found = child.descendant(wanted)) return found;
    }
    return {};
}

void Object::setParent(Object parent) const {
    // Both poses are copied before anything changes. The new local pose undoes the outer one, so
    // the object stays where it is in the world: a scale of 3 under a parent of scale 2 becomes
    // 1.5.
    const Pose own = pose(), outer = parent.pose();
    placeIn(parent,
            {outer.unapply(own.position), glm::conjugate(outer.rotation) * own.rotation, own.scale / outer.scale});
}

Object Object::placeIn(Object parent, const Pose& pose) const {
    Node* n = node();
    if (!n) return {};
    // Climbs from the new parent to the root. Meeting this object on the way would close a loop,
    // on which the walks up and down the tree would never end. The climb starts at the parent
    // itself, so an object cannot be its own parent either.
    for (Object above = parent; above; above = above.parent()) {
        if (above != *this) continue;
        logError("\"{}\" cannot be put inside itself", name());
        return *this;
    }
    n->local = pose;
    store().reparent(*n, parent);
    return *this;
}

const Pose& Object::pose() const {
    Node* n = node();
    if (!n) return nowhere;
    // Reading the parent's pose refreshes the ancestors in turn, so a node with a fresh pose has
    // no stale one above it. That keeps the rule that a stale node's descendants are stale too.
    if (std::exchange(n->worldIsStale, false)) n->world = n->parent ? n->parent.pose() * n->local : n->local;
    return n->world;
}

void Object::setPosition(Vec3 position) const { setLocalPosition(parent().pose().unapply(position)); }

void Object::setRotation(Quat rotation) const { setLocalRotation(glm::conjugate(parent().rotation()) * rotation); }

void Object::moveTo(const Pose& pose) const {
    const Pose target = pose;  // It may be a cached pose that the move changes.
    setPosition(target.position);
    setRotation(target.rotation);
}

void Object::lookAt(Vec3 point) const {
    // With the point at the object's own position there is no direction to look in, and the
    // rotation is kept.
    if (point != position()) setRotation(lookRotation(point - position()));
}

void Object::turn(Vec3 worldAxis, float degrees) const {
    // The turn is multiplied on the left, which makes the axis one of the world and not of the
    // object. At zero degrees the axis is not normalized, so a zero axis does no harm then.
    if (degrees != 0) setRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(worldAxis)) * rotation());
}

const Pose& Object::localPose() const { return node() ? node()->local : nowhere; }

void Object::setLocalPose(const Pose& pose) const {
    Node* n = node();
    if (!n) return;
    const Pose& old = n->local;
    // An unchanged pose is not reported as a move, which leaves the cached poses below it in use.
    if (pose.position == old.position && pose.rotation == old.rotation && pose.scale == old.scale) return;
    n->local = pose;
    store().markMoved(*n);
}

void Object::setLocalPosition(Vec3 position) const { setLocalPose({position, localRotation(), localPose().scale}); }

void Object::setLocalRotation(Quat rotation) const {
    // Normalized here so that rounding errors do not build up over many small turns.
    if (rotation != localRotation()) setLocalPose({localPosition(), glm::normalize(rotation), localPose().scale});
}

void Object::setLocalScale(Vec3 scale) const { setLocalPose({localPosition(), localRotation(), scale}); }

std::span<const std::unique_ptr<Component>> Object::components() const {
    const Node* n = node();
    if (!n) return {};
    return {n->components.data(), n->components.size()};
}

// Compares the name of the component's actual class, so asking for a base class does not find a
// derived one.
Component* Object::get(std::string_view className) const {
    for (const auto& component : components())
        if (component->className() == className) return component.get();
    return nullptr;
}

void Object::attach(std::unique_ptr<Component> component, std::span<const std::byte> storage,
                    const std::vector<RequiredField>& fields) const {
    Node* n = node();
    // Unlike the setters, this does not pass over an empty handle in silence.
    if (!n) throw std::logic_error("a " + component->className() + " was added to an empty object");
    // Handles that the constructor made on the stack or the heap are not fields.
    std::vector<RequiredField> own;
    for (const RequiredField& field : fields) {
        // Unsigned, so an address below the storage wraps to a huge offset and one comparison
        // covers both ends. With 64 bytes at 1000, a field at 1040 has offset 40 and is kept,
        // while 990 and 1064 are dropped.
        const auto offset = std::uintptr_t(field.id) - std::uintptr_t(storage.data());
        if (offset < storage.size()) own.push_back(field);
    }
    store().attach(*n, std::move(component), std::move(own));
}

}  // namespace engine
