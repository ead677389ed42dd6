/*
 * Finds which colliders have come close to or left trigger volumes, and reports it to the
 * behaviours on both sides. A pair lives in the `touching` lists of both its colliders, which must
 * always change together. New pairs wait in `entered_` until sendEvents reports them, and may have
 * been found earlier along a fast body's way. Behaviours can end pairs while events are being
 * sent, so a pair is checked again before its enter or stay events go out.
 */
#include "engine/physics/trigger_pairs.h"

#include "engine/scene/behaviour.h"

namespace engine {
namespace {

// A volume as large as its solid meets the floor that the solid rests on, and does not flicker there.
constexpr float enterDistance = 0.01f, leaveDistance = 0.04f;

template <class List, class Entry>
bool contains(const List& list, const Entry& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

bool canPair(const ColliderState& a, const ColliderState& b) {
    // Colliders without a body both have a null one, which must not count as the same body.
    // Comparing objects also keeps a collider from pairing with itself.
    bool samePiece = (a.body && a.body == b.body) || a.owner.object() == b.owner.object();
    return (a.mobile || b.mobile) && !samePiece;
}

/// The volume hears first. Both hear, even if the first answers by switching the other's collider off.
template <class Tell>
void tellBoth(ColliderState* first, ColliderState* second, Tell&& tell) {
    if (!first->trigger) std::swap(first, second);
    for (int side = 0; side < 2; ++side, std::swap(first, second)) {
        Contact contact{second->owner.object(), &second->owner};
        tellBehaviours(first->owner.object(), [&](Behaviour& behaviour) { tell(behaviour, contact); });
    }
}

}  // namespace

bool TriggerPairs::Pair::holds() const { return contains(older->touching, newer); }

void TriggerPairs::forget(ColliderState& collider) {
    moved_.remove(collider);
    // Pairs in `entered_` and `stays_` are in `touching` too, so an empty list means there is
    // nothing to clear.
    if (collider.touching.empty()) return;
    for (ColliderState* other : collider.touching) std::erase(other->touching, &collider);
    collider.touching.clear();
    auto involved = [&](const Pair& pair) { return pair.older == &collider || pair.newer == &collider; };
    std::erase_if(stays_, [&](const Stay& stay) { return involved(stay.pair); });
    std::erase_if(entered_, involved);
}

void TriggerPairs::findEntries(ColliderState& collider) {
    nearby_.clear();
    Bounds region = grown(collider.bounds, enterDistance);
    volumes_.collect(region, nearby_);
    // A solid looks for volumes only, since two solids make no trigger pair.
    if (collider.trigger) solids_.collect(region, nearby_);
    for (ColliderState* other : nearby_) {
        if (!canPair(collider, *other) || contains(collider.touching, other)) continue;
        if (!collider.isWithin(*other, enterDistance)) continue;
        collider.touching.push_back(other);
        other->touching.push_back(&collider);
        entered_.emplace_back(&collider, other);
    }
}

void TriggerPairs::findExits(ColliderState& collider) {
    std::erase_if(collider.touching, [&](ColliderState* other) {
        Pair pair(&collider, other);
        // A pair whose enter event is still due is kept even if it has parted, so a quick pass is
        // reported. Otherwise the two distances differ on purpose: at 0.02 apart no pair begins,
        // but an existing one lasts.
        if (contains(entered_, pair) || collider.isWithin(*other, leaveDistance)) return false;
        std::erase(other->touching, &collider);
        std::erase_if(stays_, [&](const Stay& stay) { return stay.pair == pair; });
        left_.push_back(pair);
        return true;
    });
}

void TriggerPairs::sendEvents() {
    for (ColliderState* collider : moved_) findExits(*collider);
    for (ColliderState* collider : moved_) findEntries(*collider);
    moved_.clear();

    std::sort(left_.begin(), left_.end());
    for (const Pair& pair : left_)
        tellBoth(pair.older, pair.newer, [](Behaviour& told, const Contact& other) { told.onTriggerLeave(other); });
    left_.clear();

    // The events are sent from a copy, because a behaviour may switch colliders off in answer.
    sending_.assign(entered_.begin(), entered_.end());
    entered_.clear();
    std::sort(sending_.begin(), sending_.end());
    for (const Pair& pair : sending_) {
        if (!pair.holds()) continue;
        // Stays are listed before the enter event, so that if a behaviour answers by ending the
        // pair, `forget` takes them away as well.
        beginStay(pair);
        // A pair that was met in passing may have parted already.
        moved_.add(pair.older->mobile ? *pair.older : *pair.newer);
        tellBoth(pair.older, pair.newer, [](Behaviour& told, const Contact& other) { told.onTriggerEnter(other); });
    }
    sendStayEvents();
}

void TriggerPairs::beginStay(const Pair& pair) {
    // Keeps `stays_` sorted by pair. Each insertion renews the iterator, which growth may have
    // invalidated, and steps past the new entry so that behaviours stay in the order they were
    // told.
    auto place = std::partition_point(stays_.begin(), stays_.end(), [&](const Stay& stay) { return stay.pair < pair; });
    tellBoth(pair.older, pair.newer, [&](Behaviour& told, const Contact& other) {
        if (told.heedsTriggerStay()) place = stays_.insert(place, {pair, &told, other.collider}) + 1;
    });
}

void TriggerPairs::sendStayEvents() {
    // A behaviour's answer may erase from `stays_`, so the loop runs over a copy.
    sendingStays_.assign(stays_.begin(), stays_.end());
    for (const Stay& stay : sendingStays_)
        if (stay.pair.holds()) stay.told->onTriggerStay({stay.other->object(), stay.other});
    std::erase_if(stays_, [](const Stay& stay) { return !stay.told->heedsTriggerStay(); });
}

}  // namespace engine
