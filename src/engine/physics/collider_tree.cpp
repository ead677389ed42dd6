/*
 * Sorts colliders into a Bullet bounds tree and answers region and ray queries from it. Both forms
 * of collect share one walk, search, and differ in the test and in what they record. Results are
 * sorted afterwards, since the order of the walk depends on how the tree happens to be built.
 */
#include "engine/physics/collider_tree.h"

namespace engine {

Vec3 inverseOf(Vec3 direction) {
    // Keeps zero components finite for stretchInside: 2 gives 0.5, while 0 gives 1e12.
    auto inverse = [](float value) { return std::abs(value) < 1e-12f ? 1e12f : 1 / value; };
    return {inverse(direction.x), inverse(direction.y), inverse(direction.z)};
}

void ColliderTree::put(ColliderState& collider) {
    // Room to move in, so that most moves leave the tree alone.
    constexpr float slack = 0.3f;
    btDbvtVolume volume = toBullet(collider.bounds);
    if (collider.leaf) {
        tree_.update(collider.leaf, volume, slack);
    } else {
        collider.leaf = tree_.insert(volume, &collider);
        ++newcomers_;
    }
}

// Physics reads a null leaf as not being in the world, so it must be cleared here.
void ColliderTree::remove(ColliderState& collider) { tree_.remove(std::exchange(collider.leaf, nullptr)); }

void ColliderTree::balance() {
    // With 100 leaves the rebuild waits for 64 + 50 = 114 newcomers, so its cost is spread over
    // many insertions.
    if (newcomers_ < 64 + tree_.m_leaves / 2) return;
    tree_.optimizeTopDown(16);
    newcomers_ = 0;
}

// The stack belongs to the tree and is reused, so `visit` must not start another search on the
// same tree. A leaf's volume may include slack, hence the second test against the collider's own
// bounds.
template <class Test, class Visit>
void ColliderTree::search(Test&& reaches, Visit&& visit) const {
    if (tree_.m_root) stack_.push_back(tree_.m_root);
    while (!stack_.empty()) {
        const btDbvtNode* node = stack_.back();
        stack_.pop_back();
        if (!reaches(Bounds{fromBullet(node->volume.Mins()), fromBullet(node->volume.Maxs())})) continue;
        if (node->isinternal()) {
            stack_.push_back(node->childs[0]);
            stack_.push_back(node->childs[1]);
        } else if (auto* collider = static_cast<ColliderState*>(node->data); reaches(collider->bounds)) {
            visit(collider);
        }
    }
}

void ColliderTree::collect(const Bounds& region, std::vector<ColliderState*>& found) const {
    auto before = std::ptrdiff_t(found.size());
    search([&](const Bounds& box) { return overlap(box, region); },
           [&](ColliderState* collider) { found.push_back(collider); });
    std::sort(found.begin() + before, found.end(), isOlder);
}

void ColliderTree::collect(Vec3 origin, Vec3 direction, float length, std::vector<Crossing>& found) const {
    found.clear();
    Vec3 inverse = inverseOf(direction);
    Vec2 stretch;
    auto crosses = [&](const Bounds& box) {
        stretch = stretchInside(box, origin, inverse);
        return stretch.x <= stretch.y && stretch.y >= 0 && stretch.x <= length;
    };
    // search tests a collider's bounds right before visiting it, so `stretch` still holds that
    // collider's values.
    search(crosses, [&](ColliderState* collider) { found.push_back({collider, stretch.x}); });
    std::sort(found.begin(), found.end(), [](const Crossing& a, const Crossing& b) {
        return a.enter != b.enter ? a.enter < b.enter : isOlder(a.collider, b.collider);
    });
}

}  // namespace engine
