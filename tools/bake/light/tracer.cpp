/*
 * Builds an Embree scene from the light-blocking triangles of a soup and answers ray queries
 * against it. The constructor does all the writing; cast and isBlocked then only read, with a
 * context and a ray of their own for each call. A list of indices leads from Embree's triangle
 * numbers back to the soup's. The soup is held by reference and read by cast, so it must outlive
 * the tracer.
 */
#include "bake/light/tracer.h"

#include <embree3/rtcore.h>

#include <numeric>

namespace tools {
namespace {

/// Every face stands this far out, so that of the two sides of a sheet a ray meets the one that is turned to it.
constexpr float skin = 0.0005f;

// The ray starts at distance 0 and its mask lets it meet everything. Embree measures reach in
// lengths of `direction`, so it is a distance in the world only if that is a unit vector.
RTCRay rayOf(Vec3 from, Vec3 direction, float reach) {
    return {from.x, from.y, from.z, 0, direction.x, direction.y, direction.z, 0, reach, ~0u, 0, 0};
}

}  // namespace

// One thread builds the tree, so that it comes out the same every time.
Tracer::Tracer(const Soup& soup)
    : soup_(soup), device_(rtcNewDevice("threads=1"), rtcReleaseDevice), scene_(nullptr, rtcReleaseScene) {
    if (!device_) throw std::runtime_error("The ray tracer cannot start");
    scene_.reset(rtcNewScene(device_.get()));
    // If only triangles 0, 2 and 5 of the soup block light, Embree's triangle 1 is the soup's
    // triangle 2.
    for (std::uint32_t i = 0; i < soup.triangles.size(); ++i)
        if (soup.triangles[i].blocksLight) triangles_.push_back(i);

    const std::size_t count = triangles_.size();
    RTCGeometry geometry = rtcNewGeometry(device_.get(), RTC_GEOMETRY_TYPE_TRIANGLE);
    auto* corners = static_cast<Vec3*>(
        rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(Vec3), count * 3));
    auto* indices = static_cast<unsigned*>(
        rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(unsigned), count));
    // No corners are shared, because each triangle is pushed out along its own normal. The indices
    // therefore simply count up.
    std::iota(indices, indices + count * 3, 0u);
    for (std::uint32_t index : triangles_) {
        const Soup::Triangle& triangle = soup.triangles[index];
        for (int i = 0; i < 3; ++i) *corners++ = soup.corner(triangle, i) + triangle.normal * skin;
    }
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(scene_.get(), geometry);
    // The scene took a reference of its own when the geometry was attached, so this gives up only
    // the one held here.
    rtcReleaseGeometry(geometry);
    rtcCommitScene(scene_.get());
}

std::optional<Tracer::Hit> Tracer::cast(Vec3 from, Vec3 direction, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{rayOf(from, direction, reach), {}};
    // Embree leaves this untouched when the ray meets nothing, which is how a miss is told from a
    // hit.
    query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(scene_.get(), &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) return {};
    const std::uint32_t triangle = triangles_[query.hit.primID];
    // A normal that points along with the ray means that the ray came from the triangle's back.
    return Hit{triangle, query.ray.tfar, glm::dot(soup_.triangles[triangle].normal, direction) > 0};
}

bool Tracer::isBlocked(Vec3 from, Vec3 direction, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray = rayOf(from, direction, reach);
    rtcOccluded1(scene_.get(), &context, &ray);
    // Embree sets tfar to minus infinity when something is in the way, and otherwise leaves it at
    // `reach`.
    return ray.tfar < 0;
}

}  // namespace tools
