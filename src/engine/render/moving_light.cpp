/*
 * Works out the light that falls on something that moves, as six colours for the six directions of
 * a cube. Each side picks the room it faces, then reads that room's baked probes, or sums the
 * room's ambient light and its lamps when there are no grids. The sum is made in linear light and
 * converted once, at the end.
 */
#include "engine/render/moving_light.h"

namespace engine {
namespace {

Vec3 unshadowedLight(Vec3 point, Vec3 normal, RoomId room, const Stage& stage) {
    Vec3 sum = toLinear(rgbOf(stage.ambientLightIn(room)));
    for (const Light& light : stage.setting.lights) {
        // A lamp lights only the room it stands in, and the moon only the outdoors, which stands
        // in for the missing shadows of walls.
        if (room != (light.kind == Light::Kind::moon ? outdoors : stage.setting.rooms.roomAt(light.position))) continue;
        const Arrival arrival = arrivalAt(point, light);
        sum += toLinear(rgbOf(light.color)) * arrival.strength * std::max(0.0f, glm::dot(normal, arrival.towardsLight));
    }
    return toSeenLight(sum);
}

}  // namespace

Vec3 toSeenLight(Vec3 linear) {
    const Vec3 seen = glm::pow(linear, Vec3(1 / 2.2f));
    // All channels are scaled by one factor, so the hue is kept. A peak of 2 becomes 1 + 1 / 2.5 =
    // 1.4, and no peak gets past about 1.67.
    const float peak = std::max({seen.r, seen.g, seen.b}), excess = peak - 1;
    return excess > 0 ? seen * ((1 + excess / (1 + excess * 1.5f)) / peak) : seen;
}

Arrival arrivalAt(Vec3 point, const Light& light) {
    if (light.kind == Light::Kind::moon) return {-glm::normalize(light.direction), 200, light.intensity};
    const float distance = glm::distance(point, light.position);
    const Vec3 towards = normalizedOrZero(light.position - point);
    // The window falls to 0 at the light's range, so there is no visible edge. At half the range
    // it is 0.75, and the strength is 0.5625 * 1.6 / 4.5 = 0.2 of the intensity.
    const float reach = std::min(distance / light.range, 1.0f), window = 1 - reach * reach;
    float strength = light.intensity * window * window * 1.6f / (1 + 14 * reach * reach);
    if (light.kind == Light::Kind::spot) {
        // `coneDegrees` is the full angle. A cone of 60 gives an edge of 30 degrees from the axis,
        // with full strength up to 16.5 and a smooth fall between.
        const float edge = glm::radians(light.coneDegrees) / 2;
        strength *= glm::smoothstep(std::cos(edge), std::cos(edge * 0.55f),
                                    -glm::dot(towards, glm::normalize(light.direction)));
    }
    return {towards, distance, strength};
}

LightCube MovingLight::at(Vec3 point, const Stage& stage) const {
    LightCube cube;
    for (int side = 0; side < 6; ++side) {
        // Each side looks into its own room, which is what lights the two faces of a shut door differently.
        const Vec3 normal = cubeDirection(side);
        // The step is level only, so the upward and downward sides use the room of the point
        // itself.
        const RoomId room = stage.setting.rooms.roomAt(point + Vec3(normal.x, 0, normal.z) * 0.3f);
        cube[side] = grids_.empty() ? unshadowedLight(point, normal, room, stage) : grids_[room].lightAt(point, side);
    }
    return cube;
}

}  // namespace engine
