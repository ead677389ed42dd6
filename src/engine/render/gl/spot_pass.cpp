/*
 * Collects flat squares with a soft round texture in a vertex list and draws them with the mesh
 * shader. addSpot appends to the list, and flush sends it, draws it in one call and empties it.
 * Shadows share a single flush, while particles take one per emitter, since emitters differ in
 * shading and light. The shader is borrowed and must outlive this pass.
 */
#include "engine/render/gl/spot_pass.h"

#include "engine/core/boxes.h"
#include "engine/physics/step_smoothing.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr std::uint32_t mostSpots = 512;
/// Clears rugs and thresholds.
constexpr float shadowLift = 0.07f;

bool isInSight(const Bounds& box, const PaintedFrame& frame) {
    return frame.visibility.shows(box, frame.stage.setting.rooms.roomsTouching(box));
}

}  // namespace

SpotPass::SpotPass(const MeshShader& shader) : shader_(shader), geometry_(makeMeshGeometry()) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t spot = 0; spot < mostSpots; ++spot)
        for (std::uint32_t corner : {0, 2, 1, 1, 2, 3}) indices.push_back(spot * 4 + corner);
    geometry_.setIndices(indices, GL_STATIC_DRAW);
    vertices_.reserve(mostSpots * 4);
}

void SpotPass::addSpot(Vec3 center, Vec3 right, Vec3 up, Color color) {
    // The index buffer covers no more than this, so further spots are dropped until the next
    // flush.
    if (vertices_.size() == mostSpots * 4) return;
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // Maps uv from 0..1 to -1..1, so right and up are half the width and height of the spot.
        vertices_.push_back({center + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1), uv, toPixel(color)});
        vertices_.back().layer = SurfaceArray::spot;
    }
}

void SpotPass::flush(const MeshUniforms& uniforms, PaintedFrame& frame) {
    if (vertices_.empty()) return;
    setBlending(true);
    shader_.set(uniforms);
    geometry_.setVertices<MeshVertex>(vertices_, GL_STREAM_DRAW);
    // Four vertices make six indices: 3 spots have 12 vertices and draw 18 indices.
    geometry_.draw(0, vertices_.size() / 4 * 6);
    setBlending(false);
    vertices_.clear();
    ++frame.drawCalls;
}

void SpotPass::warmUp(PaintedFrame& frame) {
    const Quat facing = frame.view.rotation;
    // It lies one unit ahead of the eye, so that it is not clipped away, and its zero alpha leaves
    // the picture unchanged.
    addSpot(frame.view.eye + facing * axis::forward, facing * axis::right * 0.01f, facing * axis::up * 0.01f,
            {0, 0, 0, 0});
    flush(MeshUniforms(frame, Shading::transparent), frame);
}

void SpotPass::drawShadows(PaintedFrame& frame) {
    for (Component* component : activeComponents(typeid(ContactShadow))) {
        const auto& shadow = static_cast<const ContactShadow&>(*component);
        const Vec3 center = shadow.object().position() + axis::up * (shadowLift - shadow.drop);
        const Vec3 reach{shadow.radius, 0, shadow.radius};
        // Sight is tested at the physics position, while the spot below is drawn at the smoothed
        // one.
        if (!shadow.isRunning() || !isInSight({center - reach, center + reach}, frame)) continue;
        addSpot(center + stepSmoothing(shadow.object()), axis::right * shadow.radius, axis::forward * shadow.radius,
                {0, 0, 0, shadow.strength});
    }
    flush(MeshUniforms(frame, Shading::transparent), frame);
}

void SpotPass::drawParticles(PaintedFrame& frame) {
    for (Component* emitter : activeComponents(typeid(Particles))) draw(static_cast<const Particles&>(*emitter), frame);
}

void SpotPass::draw(const Particles& emitter, PaintedFrame& frame) {
    const ParticleStyle& style = emitter.style;
    Bounds cloud = emptyBox();
    for (const Particles::Particle& particle : emitter.alive()) include(cloud, particle.position);
    // Grows the box of centres by half the larger size, so an emitter is kept while only the rim
    // of a puff shows.
    if (emitter.alive().empty() || !isInSight(grown(cloud, std::max(style.startSize, style.endSize) / 2), frame))
        return;

    const Vec3 right = frame.view.rotation * axis::right, up = frame.view.rotation * axis::up;
    for (const Particles::Particle& particle : emitter.alive()) {
        const float age = particle.age / style.lifeSeconds, radius = blend(style.startSize, style.endSize, age) / 2;
        // Two fades then scale this colour's alpha. With a radius of 0.4, a puff is gone at 0.6
        // from the eye and whole at 1.0. A new one starts at a fifth of its strength and reaches
        // full at a fifteenth of its life.
        Color color = blend(style.startColor, style.endColor, age);
        // A puff thins out before it fills the screen, which is both ugly and dear; and none pops into being.
        color.a *= clamp01(glm::distance(particle.position, frame.view.eye) / radius - 1.5f) * clamp01(age * 12 + 0.2f);
        // This is about one step of an 8-bit alpha; skipping fainter puffs leaves room for others
        // under the limit.
        if (color.a > 0.004f) addSpot(particle.position, right * radius, up * radius, color);
    }
    MeshUniforms uniforms(frame, style.glows ? Shading::additive : Shading::transparent);
    // Spots keep the default upward normal, so a puff is lit only by the cube's +y side, the same
    // for the whole cloud.
    if (!style.glows) uniforms.setLight(frame.light.at(cloud.center(), frame.stage));
    flush(uniforms, frame);
}

}  // namespace engine
