#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// The walker that a navigation mesh is made for.
struct WalkerSize {
    float radius = 0.6f;
    float height = 3.2f;
    float climb = 0.5f;
    float steepestSlope = 50;  ///< Degrees.
};

/// Gives its scene a navigation mesh, baked from the scene's colliders (see NavBake) and packed under `name`.
/// A scene has at most one: `Object::create("Navigation").add<NavSurface>("house");`
class NavSurface : public Component {
public:
    explicit NavSurface(std::string name = "scene", WalkerSize walker = {}) : name_(std::move(name)), walker_(walker) {}

    const std::string& name() const { return name_; }
    const WalkerSize& walker() const { return walker_; }

protected:
    void onCreate() override;

private:
    std::string name_;
    WalkerSize walker_;
};

}  // namespace engine
