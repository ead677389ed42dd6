/*
 * A touch that has just begun becomes a ray from the camera, and a hit tagged "platta" within 8
 * units has its tile moved one step. The tile reads flags kept by the volumes beside it.
 */
#include "game/house/sliding_tiles.h"

#include "engine/audio/audio_source.h"
#include "engine/input/touch.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"

namespace game {

void plattaflyttas::MovePlatta() {
    if (!Upp && !H && !Ner && !V) return;
    // With several sides free, the first in this order wins: Upp and V both set gives a step along
    // -z.
    const Vec3 way = Upp ? axis::back : H ? axis::left : Ner ? axis::forward : axis::right;
    object().setLocalPosition(object().localPosition() + way * step);
    playSoundAt(flyttaPlatta, object().position());
}

void movePlatta::onFrame() {
    for (const Touch& touch : touches()) {
        const Camera* camera = drawingCamera();
        if (touch.phase != TouchPhase::began || !camera) continue;
        const ViewRay ray = camera->rayThrough(touch.position);
        const auto hit = raycast(ray.origin, ray.direction, 8);
        if (!hit || !hit->hasTag("platta")) continue;
        Ref<plattaflyttas>(*hit)->MovePlatta();
        logTrace("Moving platta");
    }
}

}  // namespace game
