#include "engine/physics/physics.h"
#include "engine/physics/step_smoothing.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float topSpeed = 80, topSpin = 30;
/// A step is cut into parts so that no body moves further than this in one.
constexpr float longestStride = 0.1f;
/// What has fallen this far is out of every level, and is left alone.
constexpr float abyss = -500;

btVector3 limited(const btVector3& v, float limit) { return v.length2() > limit * limit ? v.normalized() * limit : v; }

/// The longer a body has been awake, the more its spin is braked and the more readily it counts as still, so nothing
/// rolls or trembles for ever.
void tire(BodyState& body) {
    body.secondsAwake += physicsStep;
    float tiredness = std::min(1 + body.secondsAwake, 8.0f);
    body.rigid.setAngularVelocity(body.rigid.getAngularVelocity() * (1 - (tiredness - 1) * physicsStep));
    body.rigid.setSleepingThresholds(0.05f * tiredness, 0.15f * tiredness * tiredness / 2);
}

}  // namespace

void Physics::stepBodies() {
    update();
    gatherActors();
    int parts = partsForStep();
    for (BodyState* body : simulation_.bodies()) body->stepStart = body->owner.object().position();

    for (int part = 0; part < parts; ++part) {
        simulation_.advance(step_, part, parts, gravity);
        moving_.clear();
        for (BodyState* body : simulation_.bodies()) {
            if (!body->rigid.isActive() && !body->isAwake()) continue;
            if (!body->isAwake()) body->secondsAwake = 0;
            awake_.add(*body);
            holdBackAtWalls(*body);
            moving_.push_back(body);
        }
        moveObjects();
        if (part + 1 == parts) break;
        for (BodyState* body : moving_)
            for (ColliderState* collider : body->colliders) pairs_.findEntries(*collider);
    }

    for (std::size_t i = awake_.size(); i-- > 0;) {
        BodyState& body = awake_[i];
        noteStepMove(body.owner.object(), body.stepStart);
        tire(body);
        if (!body.rigid.isActive() || body.stepStart.y < abyss) putToSleep(body);
    }
    ++step_;
}

void Physics::sendTriggerEvents() {
    publishStepMoves();
    update();
    pairs_.sendEvents();
}

void Physics::gatherActors() {
    moving_.assign(awake_.begin(), awake_.end());
    for (BodyState* body : moving_) {
        body->rigid.setLinearVelocity(limited(body->rigid.getLinearVelocity(), topSpeed));
        body->rigid.setAngularVelocity(limited(body->rigid.getAngularVelocity(), topSpin));
        body->neededInStep = step_;
    }
    // Sleepers within reach may be woken in this step, so they bring their own surroundings along.
    auto bringAlong = [this](BodyState* body) {
        if (body && body->isFree() && std::exchange(body->neededInStep, step_) != step_) moving_.push_back(body);
    };
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        BodyState& body = *moving_[i];
        simulation_.add(body);
        for (JointState* joint : body.joints) bringAlong(joint->partnerOf(body));

        btVector3 low, high;
        body.rigid.getAabb(low, high);
        float reach = 0.2f + body.rigid.getLinearVelocity().length() * physicsStep;
        nearby_.clear();
        solids_.collect(grown({fromBullet(low), fromBullet(high)}, reach), nearby_);
        for (ColliderState* other : nearby_) {
            if (other->isOnFreeBody()) {
                bringAlong(other->body);
            } else {
                other->neededInStep = step_;
                simulation_.add(*other);
            }
        }
    }
    simulation_.removeUnneeded(step_);
}

int Physics::partsForStep() const {
    if (awake_.empty()) return 0;
    float fastest = 0;
    for (const BodyState* body : awake_) fastest = std::max(fastest, body->rigid.getLinearVelocity().length());
    return std::max(2, int(std::ceil(fastest * physicsStep / longestStride)));
}

/// Whatever the solver has made of it (a door can squeeze hard), a body's centre never crosses into fixed scenery.
void Physics::holdBackAtWalls(BodyState& body) {
    if (!body.form) return;
    Vec3 from = fromBullet(body.seenPlace * body.center), to = fromBullet(body.rigid.getCenterOfMassPosition());
    float length = glm::distance(from, to);
    if (length < 1e-4f) return;
    auto hit = castRay(from, (to - from) / length, length, [&body](const ColliderState& other) {
        auto ignoresIt = [&](const ColliderState* own) { return own->ignores(other); };
        return !other.mobile && std::none_of(body.colliders.begin(), body.colliders.end(), ignoresIt);
    });
    if (!hit) return;
    btVector3 normal = toBullet(hit->normal), velocity = body.rigid.getLinearVelocity();
    body.rigid.getWorldTransform().setOrigin(toBullet(hit->point) + normal * 0.01f);
    body.rigid.setLinearVelocity(velocity - normal * std::min(velocity.dot(normal), 0.0f));
}

void Physics::moveObjects() {
    // Parents go first, since moving one drags its children along.
    for (BodyState* body : moving_) {
        body->depth = 0;
        for (Object above = body->owner.object().parent(); above; above = above.parent()) ++body->depth;
    }
    std::sort(moving_.begin(), moving_.end(), [](const BodyState* a, const BodyState* b) {
        return std::pair(a->depth, a->owner.serial()) < std::pair(b->depth, b->owner.serial());
    });
    for (BodyState* body : moving_) {
        Object object = body->owner.object();
        object.moveTo(fromBullet(body->objectPlace()));
        body->seenPlace = toBullet(object.pose());
    }
    update();
}

}  // namespace engine
