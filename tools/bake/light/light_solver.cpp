/*
 * Lights the samples in rounds: direct light first, then a coarse bounce if the quality asks for
 * one, then the final gather. Each round measures the open samples, smooths and fills each patch,
 * and only then renews lastLight_, the shared record from which thrownBack takes what a face gives
 * off. So a round sees nothing but finished earlier rounds. The constructor does all of this, and
 * afterwards directAt and indirectAt answer for samples anywhere.
 */
#include "bake/light/light_solver.h"

#include "bake/parallel.h"
#include "engine/core/grid.h"
#include "engine/render/moving_light.h"

namespace tools {
namespace {

// Compared before the light's colour is applied. Faces turned away come out negative and fail the
// same test, so no shadow rays are spent on them.
constexpr float faintest = 0.0004f;
/// Faces nearer than this shut out ambient light, down to this share of it.
constexpr float cornerReach = 2.2f, darkestCorner = 0.16f;

/// From 0 to 1, and the same for samples of different patches at one place.
float turnAt(Vec3 position) {
    // Cells are a quarter unit wide. The offset keeps positions on round quarters off the cell
    // borders: 1.0 becomes 4.13 and stays in cell 4, even with a small rounding error.
    const glm::ivec3 cell(glm::floor(position * 4.0f + 0.13f));
    return glm::fract(float(cell.x) * 0.7548777f + float(cell.y) * 0.5698403f + float(cell.z) * 0.4301597f);
}

}  // namespace

template <class Measure>
void LightSolver::solve(Vec3 Sample::*light, int smoothings, float strength, Measure measure) {
    inParallel(samples_.size(), 256, [&](std::size_t i) {
        if (samples_[i].state == Sample::State::open) samples_[i].*light = measure(samples_[i]);
    });
    // Each patch owns its own run of samples, so the threads never write to the same one.
    // Smoothing comes before filling, so that gaps are filled from the smoothed light.
    inParallel(patches_.size(), 16, [&](std::size_t i) {
        const Patch& patch = patches_[i];
        const auto own = samples_.subspan(patch.firstSample, patch.sampleCount());
        for (int round = 0; round < smoothings; ++round) smooth(patch, own, light, strength);
        fillGaps(patch, soup_, own, light);
    });
    for (std::size_t i = 0; i < samples_.size(); ++i) lastLight_[i] = samples_[i].direct + samples_[i].indirect;
}

LightSolver::LightSolver(const Stage& stage, const Soup& soup, const Tracer& tracer, const std::vector<Patch>& patches,
                         std::span<Sample> samples, const LightQuality& quality)
    : stage_(stage),
      soup_(soup),
      tracer_(tracer),
      patches_(patches),
      samples_(samples),
      quality_(quality),
      patchOf_(soup.triangles.size()),
      lastLight_(samples.size()) {
    // Triangles without a patch, such as door leaves, keep a null pointer, and thrownBack gives no
    // light for them.
    for (const Patch& patch : patches)
        for (std::uint32_t triangle : patch.triangles) patchOf_[triangle] = &patch;
    for (const Soup::Triangle& triangle : soup.triangles) albedos_.push_back(soup.albedoOf(triangle));
    for (const Light& light : stage.setting.lights) lightColors_.push_back(toLinear(rgbOf(light.color)));
    for (std::size_t room = 0; room < stage.setting.rooms.rooms().size(); ++room)
        ambients_.push_back(toLinear(rgbOf(stage.ambientLightIn(RoomId(room)))));

    solve(&Sample::direct, 1, 0.35f, [&](const Sample& sample) { return directAt(sample); });
    // In a deep corner ambient light of 0.1 adds only 0.016, so subtracting the full 0.1 could cut
    // into the direct light. The maximum prevents that.
    if (quality.firstBounceRays > 0) {
        solve(&Sample::indirect, 2, 0.6f,
              [&](const Sample& sample) { return indirectAt(sample, quality.firstBounceRays); });
        // Ambient light already stands for what bounces for ever: do not let it bounce again.
        for (std::size_t i = 0; i < samples.size(); ++i)
            lastLight_[i] = glm::max(samples[i].direct, lastLight_[i] - ambients_[samples[i].room]);
    }
    // The last solve overwrites lastLight_. Putting the sources back lets later calls of
    // indirectAt gather from the same light as the patches did, without an extra bounce.
    const std::vector<Vec3> sources = lastLight_;
    solve(&Sample::indirect, 3, 0.6f, [&](const Sample& sample) { return indirectAt(sample, quality.gatherRays); });
    lastLight_ = sources;
}

float LightSolver::shareSeen(const Sample& sample, const Light& light, Vec3 towards, float distance) const {
    // The moon's radius grows with distance, so its penumbra has the same angle everywhere. A
    // lamp's is held to half the distance, so that the source never reaches the sample.
    const float radius =
        light.kind == Light::Kind::moon ? light.softness * distance / 10 : std::min(light.softness, distance / 2);
    const float turn = turnAt(sample.position);
    auto seen = [&](int rays) {
        int clear = 0;
        for (int i = 0; i < rays; ++i) {
            // On the half of the source that is turned this way, so a lamp on a wall is not half inside that wall.
            const Vec3 way = towards * distance + spreadDirection(-towards, i, rays, turn) * radius;
            clear += !tracer_.isBlocked(sample.position, glm::normalize(way), glm::length(way));
        }
        return float(clear) / float(rays);
    };
    // With 32 shadow rays, 6 scouts go first. Only where they disagree, in a penumbra, is the full
    // number cast.
    const int scouts = std::max(2, quality_.shadowRays / 5);
    const float share = seen(scouts);
    return share == 0 || share == 1 ? share : seen(quality_.shadowRays);
}

Vec3 LightSolver::directAt(const Sample& sample) const {
    Vec3 sum{0};
    for (std::size_t i = 0; i < lightColors_.size(); ++i) {
        const Light& light = stage_.setting.lights[i];
        const Vec3 gap = light.position - sample.position;
        if (light.kind != Light::Kind::moon && glm::dot(gap, gap) > light.range * light.range) continue;
        const Arrival arrival = arrivalAt(sample.position, light);
        const float strength = arrival.strength * glm::dot(sample.normal, arrival.towardsLight);
        if (strength > faintest)
            sum += lightColors_[i] * strength * shareSeen(sample, light, arrival.towardsLight, arrival.distance);
    }
    return sum;
}

Vec3 LightSolver::thrownBack(std::uint32_t triangle, Vec3 point) const {
    const Patch* patch = patchOf_[triangle];
    if (!patch) return Vec3(0);
    std::size_t sample = 0;
    if (patch->isCharted) {
        // Adding a half before truncation picks the nearest texel: 3.6 becomes 4. The clamp
        // catches hits at the chart's rim.
        const glm::ivec2 texel = glm::clamp(glm::ivec2(patch->texelAt(point) + 0.5f), glm::ivec2(0), patch->size - 1);
        sample = gridIndex(texel.x, texel.y, patch->size.x);
    } else {
        sample = patch->rankOf(soup_.triangles[triangle].corners[0]);
    }
    // A small hot spot would come back as speckles.
    return glm::min(lastLight_[patch->firstSample + sample], 0.8f) * albedos_[triangle];
}

Vec3 LightSolver::indirectAt(const Sample& sample, int rays) const {
    const float turn = turnAt(sample.position);
    Vec3 bounced{0};
    float openness = 0;
    for (int i = 0; i < rays; ++i) {
        const Vec3 direction = spreadDirection(sample.normal, i, rays, turn);
        const auto hit = tracer_.cast(sample.position, direction, 40);
        // A hit at 1.1 counts as half open. Hits from behind count here too, though they throw
        // nothing back.
        openness += hit ? std::min(1.0f, hit->distance / cornerReach) : 1;
        if (hit && !hit->fromBehind) bounced += thrownBack(hit->triangle, sample.position + direction * hit->distance);
    }
    openness /= float(rays);
    // The directions already crowd towards the normal, so a plain mean is enough. At openness 0.5
    // ambient light keeps 0.16 + 0.84 * 0.25 = 0.37 of its strength.
    return bounced * (blend(0.4f, 1, openness) / float(rays)) +
           ambients_[sample.room] * blend(darkestCorner, 1, openness * openness);
}

}  // namespace tools
