#pragma once

#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/render/room_map.h"
#include "engine/render/scenery.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace engine {

/// What the current scene has said about its look, as the painter and the baker read it.
class Stage : public System {
public:
    struct Setting {
        std::vector<Light> lights;
        Color ambientLight{0.25f, 0.25f, 0.3f};
        Fog fog;
        std::vector<Texture> lightmaps;
        RoomMap rooms;
    };

    Stage() { touch(); }

    Setting setting;

    /// The fixed, solid renderers that the scene was built with, on or off, in an order that is the same at each load.
    const std::vector<Ref<Renderer>>& fixedRenderers() const { return fixed_; }
    /// Tells this scene's fixed renderers and rooms from those of another, on every platform alike.
    std::uint64_t fingerprint() const { return fingerprint_; }

    /// Shows a scenery that has just been baked, in place of the pack's.
    void useScenery(Scenery scenery);
    /// Hands the painter the baked scenery, which from then on stands for the fixed renderers. Without one they are
    /// drawn like any other.
    std::optional<Scenery> takeScenery();

    /// Changes whenever the painter must start afresh. No two stages share one.
    std::uint64_t revision() const { return revision_; }
    Color ambientLightIn(RoomId room) const;

    void animate() override;
    void sceneUnloaded() override;
    void sceneLoaded() override;

private:
    void touch();

    std::vector<Ref<Renderer>> fixed_;
    std::optional<Scenery> scenery_;
    std::uint64_t fingerprint_ = 0, revision_ = 0;
};

Stage& stage();

}  // namespace engine
