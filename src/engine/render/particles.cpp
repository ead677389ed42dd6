/*
 * Moves, ages and ends an emitter's particles, then gives birth to new ones. Playing sets a burst
 * as owed, and the next advance that may emit pays it together with the steady flow. Particles
 * live in world space, so the emitter's pose counts only at birth.
 */
#include "engine/render/particles.h"

#include "engine/render/stage.h"

namespace engine {
namespace {

// Room to reserve, not a limit: 10 a second for 2 seconds with no burst gives 22 + 0 + 2 = 24.
std::size_t mostAlive(const ParticleStyle& style) {
    return std::size_t(style.perSecond * (style.lifeSeconds + 0.2f)) + std::size_t(style.burst) + 2;
}

}  // namespace

Particles::Particles(const ParticleStyle& style) : style(style) { alive_.reserve(mostAlive(style)); }

void Particles::onEnable() {
    stage();  // it is what advances emitters
    play();
}

void Particles::play() {
    alive_.reserve(mostAlive(style));
    playing_ = true;
    burstOwed_ = style.burst;
}

void Particles::advance(float seconds) {
    for (Particle& particle : alive_) {
        const Vec3 from = particle.position;
        // The clamp stops a particle in a long frame instead of throwing it backwards: drag 4 over
        // 0.5 seconds would give a factor of -1.
        particle.velocity = particle.velocity * std::max(0.0f, 1 - style.drag * seconds) + style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
        // Full age makes the erase below remove it in this same call.
        if (hitsSomething && hitsSomething(from, particle.position)) particle.age = style.lifeSeconds;
    }
    std::erase_if(alive_, [&](const Particle& particle) { return particle.age >= style.lifeSeconds; });

    if (!playing_ || !emitting) return;
    // The fraction carries over: at 10 a second, frames of 0.25 seconds owe 2.5 each and send out
    // 2, then 3.
    owed_ += style.perSecond * seconds + float(std::exchange(burstOwed_, 0));
    for (; owed_ >= 1; owed_ -= 1) emit();
}

void Particles::emit() {
    auto spread = [&] { return Vec3{random_.real(-1, 1), random_.real(-1, 1), random_.real(-1, 1)}; };
    const Vec3 position = object().pose().apply(spread() * style.birthBox * 0.5f);
    const Vec3 heading = normalizedOrZero(spread());
    alive_.push_back({position, object().rotation() * style.velocity + heading * random_.real(0, style.scatter)});
}

}  // namespace engine
