#pragma once

#include "game/common/game.h"

namespace game {

/// Merges the meshes of its object and of everything below it into its object's own, at the start of the scene.
class CombineMesh2 : public Behaviour {
public:
    void onStart() override;

protected:
    virtual void onMerged(Mesh) {}
};

/// As CombineMesh2, and the merged mesh also collides.
class CombineMesh : public CombineMesh2 {
    void onMerged(Mesh merged) override;
};

/// Brings an object's own lightmaps into whichever scene it is made in.
class TemplateLightmapData : public Behaviour {
public:
    struct RendererInfo {
        Ref<Renderer> renderer;
        int lightmapIndex = 0;  ///< Into `m_Lightmaps`.
        Vec4 lightmapOffsetScale{1, 1, 0, 0};
    };

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<Texture> m_Lightmaps;

private:
    void onCreate() override;
};

}  // namespace game
