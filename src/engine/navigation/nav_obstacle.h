#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A box, in its object's own space, that agents cannot walk through while it is running.
///
/// A plain obstacle moves with its object and stops an agent without changing its path: the agent plans through a
/// closed door and stands at it. A carving one takes its footprint out of the mesh, so paths go round it. The footprint
/// is where the box stands when the scene has loaded, so put a carving obstacle on something that does not move.
class NavObstacle : public Component {
public:
    enum Kind {
        plain,    ///< Stops agents until it is set to carve.
        carving,  ///< Carves from the start.
        dormant,  ///< Does nothing except while it is set to carve: the place where an open door's leaf will stand.
    };

    explicit NavObstacle(Vec3 center = Vec3(0), Vec3 size = Vec3(1), Kind kind = plain)
        : center_(center), size_(size), kind_(kind), carving_(kind == carving) {}

    /// Agents that have keys take no notice of its carving: for a door that only some can open.
    bool yieldsToKeys = false;

    Vec3 center() const { return center_; }
    Vec3 size() const { return size_; }
    Bounds box() const { return {center_ - size_ / 2.0f, center_ + size_ / 2.0f}; }
    bool isCarving() const { return carving_; }
    void setCarving(bool carve);
    bool stopsAgents() const { return kind_ != dormant && !carving_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vec3 center_, size_;
    Kind kind_;
    bool carving_;
};

}  // namespace engine
