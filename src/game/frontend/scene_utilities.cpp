/*
 * Prepares geometry and lighting as objects come up. One behaviour merges a tree of meshes into a
 * single mesh, with a hook for adding a collider; the other appends an object's lightmaps to the
 * scene's list.
 */
#include "game/frontend/scene_utilities.h"

#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_merge.h"
#include "engine/render/renderer.h"

namespace game {

void CombineMesh2::onStart() {
    std::vector<PlacedMesh> parts;
    object().forEachInTree([&](Object part) {
        const auto* renderer = part.get<Renderer>();
        if (!renderer) return;
        parts.push_back({renderer->mesh, part.pose()});
        // The walk includes the object itself, which is why it is switched on again at the end.
        part.switchOff();
    });
    const Mesh merged = own<Renderer>()->mesh = mergeMeshes(parts);
    object().setLocalPosition(Vec3(0));
    onMerged(merged);
    object().switchOn();
}

void CombineMesh::onMerged(Mesh merged) { object().add<MeshCollider>(merged); }

void TemplateLightmapData::onCreate() {
    if (m_RendererInfo.empty()) return;
    std::vector<Texture>& lightmaps = sceneLightmaps();
    for (const RendererInfo& info : m_RendererInfo) {
        // The offset is the list's size before the insertion below: with 3 maps already present,
        // index 1 becomes 4.
        info.renderer->lightmapIndex = info.lightmapIndex + int(lightmaps.size());
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
    lightmaps.insert(lightmaps.end(), m_Lightmaps.begin(), m_Lightmaps.end());
}

}  // namespace game
