#pragma once

#include <array>

#include "engine/core/reserved.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/path_finder.h"
#include "engine/scene/system.h"

namespace engine {

class NavAgent;
class NavObstacle;

/// The navigation system: the scene's mesh, what is carved out of it, and the agents on it.
class Navigation : public System {
public:
    /// The mesh is fetched when the scene has loaded, or else before the next step.
    void use(const NavSurface& surface) { awaited_ = surface.object(); }
    void add(NavAgent& agent);
    void remove(NavAgent& agent);
    void add(NavObstacle& obstacle);
    void remove(NavObstacle& obstacle);
    void noteCarvingChanged() { carvingIsStale_ = true; }

    /// Empty in a world without a NavSurface.
    const NavMesh& mesh() const { return mesh_; }
    /// Changes whenever the mesh or what is carved out of it does.
    std::uint64_t revision() const { return revision_; }
    bool isCarved(NavMesh::Spot spot, bool withKeys) const {
        return spot && closed_[withKeys][std::size_t(spot.polygon)];
    }
    /// A walker that stands in a carved place is led out of it first. A goal that lies off the mesh, farther than a
    /// walker's radius from it, is not reached.
    void findPath(NavMesh::Spot start, Vec3 goal, NavPath& path, bool withKeys = false);
    /// Whether feet going straight from `from` to `to` would enter a plain obstacle.
    bool isBarred(Vec3 from, Vec3 to) const;

    void stepAgents() override;
    void sceneLoaded() override { fetchMesh(); }
    void sceneUnloaded() override;

private:
    struct Cut {
        Object holder;
        const NavObstacle* obstacle;  ///< Valid while its holder is.
        std::vector<int> polygons;
    };

    void fetchMesh();
    void findCuts();
    void carve();

    Object awaited_;
    WalkerSize walker_;
    NavMesh mesh_;
    PathFinder finder_;
    std::vector<Cut> cuts_;
    std::array<std::vector<int>, 2> closed_;  ///< For agents without keys, and with.
    bool carvingIsStale_ = false;
    std::uint64_t revision_ = 1;

    std::vector<NavAgent*> agents_ = reserved<NavAgent*>(8);
    std::vector<NavObstacle*> obstacles_;
};

Navigation& navigation();

}  // namespace engine
