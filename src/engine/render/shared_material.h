#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// Keeps the materials of a figure's other parts like that of its own object, so that they fade as one.
class SharedMaterial : public Behaviour {
public:
    std::vector<Ref<Renderer>> followers;

    void onFrame() override {
        for (const Ref<Renderer>& follower : followers)
            if (follower) follower->material = own<Renderer>()->material;
    }
};

}  // namespace engine
