#pragma once

#include <memory>
#include <optional>

#include "bake/light/soup.h"

struct RTCDeviceTy;
struct RTCSceneTy;

namespace tools {

/// Casts rays at the triangles of a soup that block light. Any thread may ask.
class Tracer {
public:
    struct Hit {
        std::uint32_t triangle;
        float distance;
        bool fromBehind;
    };

    explicit Tracer(const Soup& soup);

    std::optional<Hit> cast(Vec3 from, Vec3 direction, float reach) const;
    bool isBlocked(Vec3 from, Vec3 direction, float reach) const;

private:
    const Soup& soup_;
    std::vector<std::uint32_t> triangles_;
    std::unique_ptr<RTCDeviceTy, void (*)(RTCDeviceTy*)> device_;
    std::unique_ptr<RTCSceneTy, void (*)(RTCSceneTy*)> scene_;
};

}  // namespace tools
