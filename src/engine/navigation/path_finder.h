#pragma once

#include "engine/core/reserved.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

struct NavPath {
    /// The points to walk to in turn, without the start.
    std::vector<Vec3> corners = reserved<Vec3>();
    /// The polygons on the way.
    std::vector<int> corridor = reserved<int>();
    /// If not, it leads to the nearest point that can be reached.
    bool reachesGoal = false;
};

/// A* over a mesh's polygons, pulled tight with a funnel. It keeps its working memory between searches.
class PathFinder {
public:
    /// Polygons whose entry in `closed` is not zero are not entered; an empty list closes none.
    void find(const NavMesh& mesh, NavMesh::Spot start, Vec3 goal, std::span<const int> closed, NavPath& path);

private:
    struct Visit {
        std::uint32_t search = 0;
        bool done = false;
        int cameFrom = NavMesh::none;
        float cost = 0;
        Vec3 entry;
    };
    struct Portal {
        Vec3 left, right;
    };

    bool search(const NavMesh& mesh, NavMesh::Spot start, NavMesh::Spot end, std::span<const int> closed);
    NavMesh::Spot nearestReached(const NavMesh& mesh, Vec3 goal) const;
    void listPortals(const NavMesh& mesh, const std::vector<int>& corridor, Vec3 end);
    void pullTight(Vec3 start, std::vector<Vec3>& corners) const;
    Visit& visitOf(int polygon) { return visits_[std::size_t(polygon)]; }

    std::vector<Visit> visits_ = reserved<Visit>(4096);
    std::vector<std::pair<float, int>> open_ = reserved<std::pair<float, int>>(1024);
    std::vector<Portal> portals_ = reserved<Portal>(1024);
    std::uint32_t search_ = 0;
};

}  // namespace engine
