#pragma once

#include <string_view>

#include "game/common/game.h"

namespace game {

/// What sets one kind of openable apart from the rest.
struct OpenableKind {
    /// How it keeps from shoving the player while it moves.
    enum class WhileMoving { staysSolid, colliderOff, playerPasses, playerCapsulePasses };
    enum Habit { closesItself = 1, noObstacleInPractice = 2 };
    struct Rattle {
        std::string_view clip;
        float wait = 0;  ///< Before it can sound again.
    };

    std::string_view openClip, closeClip;
    std::string_view openTag, closedTag;
    float wait;  ///< Seconds from the start of a move until the new tag.
    WhileMoving whileMoving;
    Rattle rattle = {};
    int habits = 0;

    bool has(Habit habit) const { return habits & habit; }
};

/// A door, drawer or lid. It never decides to move: anyone commands it by playing one of its clips, and its object's
/// tag is its state, "Untagged" while it moves. Its waits are never cancelled, so of two the later one's tag stands.
/// The solid collider must be the first that its object carries.
class Openable : public Behaviour {
public:
    bool DoorOpen = false;  ///< Open or opening.
    bool DoorMoving = false;
    bool doorLocked = false;     ///< It has just rattled.
    Ref<NavObstacle> Innerdoor;  ///< The room that the open leaf takes up, for those that take any.
    Ref<NavObstacle> obs;        ///< Its own obstacle, which practice switches off.

    const OpenableKind& kind() const { return kind_; }

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& body) override;

protected:
    enum class Move { open, close, rattle };

    explicit Openable(const OpenableKind& kind) : kind_(kind) {}
    /// Asked before the move changes the tag.
    virtual Sound soundOf(Move move) const = 0;

private:
    void beginMove(Move move);
    void endMove(std::string_view tag);
    void setCarving(bool carving);
    Sequence timerDooropen();
    Sequence timerDoorclosed();
    Sequence timerDoorlocked();

    const OpenableKind& kind_;
    Ref<Animator> animator_;
};

/// Lets the player through a leaf that is swinging, and makes a leaf at rest solid again to whatever comes near it.
void applySwingRule(Object leaf, bool moving, const Contact& body);

}  // namespace game
