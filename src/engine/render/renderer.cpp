#include "engine/render/renderer.h"

#include "engine/core/boxes.h"
#include "engine/render/stage.h"

namespace engine {

Renderer::Renderer(Mesh shape, Mobility mobility) : mesh(shape), mobility(mobility) {
    if (mobility == Mobility::fixed) stage();  // it must exist to hear that the scene is complete
}

Bounds Renderer::worldBounds() const { return placed(mesh.data().bounds, object().pose()); }

}  // namespace engine
