/*
 * Adjusts how things are drawn or placed: a render queue set once at the start, and a hand pose
 * and water offsets worked out anew each frame.
 */
#include "game/interaction/looks.h"

#include "engine/render/renderer.h"

namespace game {

void InvinsibleObj::onStart() {
    object().forEachInTree([](Object part) {
        auto* renderer = part.get<Renderer>();
        if (renderer && part.isActive()) renderer->material.renderQueue = Material::solidQueue + 2;
    });
}

void handObjectMoves::onFrame() {
    object().moveTo(
        {goFollow.position() + vectOffset, blend(object().rotation(), goFollow.rotation(), speed * frameTime())});
}

void WaterMovement::onFrame() {
    const auto time = float(gameTime());
    // Goes from 0 to 0.05 and back in 10 seconds, alike on both axes.
    waterSurface->material.textureOffset = Vec2(pingPong(time * 0.2f, 1) * 0.05f);
    pipeWater->material.textureOffset = glm::fract(Vec2(0.2f, 1.3f) * time);
}

}  // namespace game
