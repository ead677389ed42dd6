/*
 * Makes the pieces of a cut-scene as objects whose clips or sounds start when they are switched
 * on. Cameras, timed actions and the walking figure all rest on an Animator with an automatic
 * clip, so pieces under one stage share its starting moment.
 */
#include "scenes/staging.h"

#include "art/figures/morvid_figure.h"
#include "art/kit/shot.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/ref.h"

namespace scenes {

Object addCue(std::string_view name, Sound sound) {
    const Object cue = Object::create(name).switchOff();
    auto& source = cue.add<AudioSource>();
    source.clip = sound;
    source.positional = false;
    source.playsWhenSwitchedOn = true;
    return cue;
}

Clip cameraMove(std::string name, const std::vector<Framing>& framings) {
    std::vector<art::Stop> stops;
    // Carried from framing to framing, so it may pass 180: a heading of 170 followed by -170 gives
    // 190, a turn of 20 degrees and not of 340.
    float yaw = 0;
    for (const Framing& framing : framings) {
        const Vec3 way = framing.subject - framing.eye;
        yaw += deltaAngle(yaw, glm::degrees(std::atan2(way.x, way.z)));  // Always the short way round.
        // Positive pitch looks down: a subject one unit below the eye and one unit away gives 45
        // degrees.
        const float pitch = glm::degrees(std::atan2(-way.y, std::hypot(way.x, way.z)));
        stops.push_back({framing.time, framing.eye, {pitch, yaw, framing.roll}});
    }
    return art::shot(std::move(name), "", stops);
}

Object addShot(std::string_view name, const std::vector<Framing>& framings, float fieldOfView) {
    const Object camera = Object::create(name).switchOff();
    auto& lens = camera.add<Camera>();
    lens.fieldOfView = fieldOfView;
    lens.farPlane = 90;
    lens.priority = 1;
    camera.add<Animator>().addAutoClip(cameraMove("Shot", framings));
    return camera;
}

void addAction(Object stage, float time, std::function<void()> action) {
    // The clip outlasts its event by a tenth of a second, so the event does not fall on the clip's
    // very end.
    const Clip wait = Clip("Wait").event(time, "act").lasting(time + 0.1f);
    stage.addChild("Action").add<Animator>().addAutoClip(wait).bind("act", std::move(action));
}

Object addWalkingMorvid(Object parent, Vec3 from, Vec3 to, float delay) {
    const float distance = glm::distance(from, to), arrival = delay + distance / art::morvidBuild.walkPace;
    // The walker is turned towards its goal, so the whole way is a move along its own z axis.
    const Object walker = parent.addChild("WalkingMorvid", {from, lookRotation(to - from)});
    walker.add<Animator>().addAutoClip(
        Clip("Way").move("", {{delay, Vec3(0)}, {arrival, {0, 0, distance}}}, Easing::linear));
    // The figure has its own animator: the walker's clip carries it along while the gait is faded
    // in and out separately.
    const Ref<Animator> figure = walker.addChild("Figure");
    art::addMorvid(figure);
    figure.add<ContactShadow>();
    // Both actions hang on the walker and use the same delay and arrival as its clip, which keeps
    // steps and movement together.
    addAction(walker, delay, [figure] { figure->crossFade("Walk"); });
    addAction(walker, arrival, [figure] { figure->crossFade("idle"); });
    return walker;
}

}  // namespace scenes
