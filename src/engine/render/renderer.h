#pragma once

#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"

namespace engine {

enum class Mobility : std::uint8_t {
    /// A draw call of its own. It takes the light of where it stands and casts no baked shadow.
    moving,
    /// Built with the scene and never moved, switched or given another material. It is lightmapped, casts shadows and
    /// shares a few draw calls with its whole room.
    fixed,
};

/// Shows a mesh at its object's place. `setEnabled(false)` hides it.
///
///     table.add<Renderer>(art::table(), Mobility::fixed);
///     ghost.add<Renderer>(art::veil()).material.shader = Shading::transparent;
class Renderer : public Component {
public:
    explicit Renderer(Mesh shape = {}, Mobility mobility = Mobility::moving);

    Mesh mesh;
    Mobility mobility;
    Material material;
    /// Whether a fixed mesh blocks baked light. Turn it off for a lamp's shade or a pane with the moon behind it.
    bool castsShadow = true;

    /// An index into the scene's lightmaps (see lighting.h), or -1. A moving renderer that has one is lit by that
    /// picture, at its mesh's texture coordinates times (x, y) plus (z, w).
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

    /// The box round the mesh as it now stands in the world.
    Bounds worldBounds() const;

private:
    friend class MeshPass;
    friend class Stage;

    /// What follows from where it stands. It is worked out when drawing, and kept until the object moves.
    struct Placement {
        std::uint64_t stageRevision = 0;
        std::uint32_t meshId = 0;
        Bounds bounds;
        RoomSet rooms;
        std::optional<LightCube> light;
    };

    void onEnable() override { onMoved(); }
    void onMoved() override { placement_.stageRevision = 0; }

    Placement placement_;
    bool inScenery_ = false;
};

/// A soft dark patch on the floor under something that moves. It lies level, `drop` below its object.
class ContactShadow : public Component {
public:
    explicit ContactShadow(float radius = 1, float drop = 0) : radius(radius), drop(drop) {}

    float radius;
    float drop;
    float strength = 0.6f;
};

}  // namespace engine
