/*
 * Gathers what a scene declares about its look and decides whether a baked scenery may stand for
 * its fixed renderers. The free functions at the end write into the current world's stage. Once
 * the scene is loaded, its rooms are connected and its fixed renderers are listed and digested
 * into a fingerprint. A scenery is handed over only if it carries that same fingerprint, and a new
 * revision is drawn whenever the scene or its scenery changes.
 */
#include "engine/render/stage.h"

#include "engine/render/particles.h"
#include "engine/render/rooms.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

bool belongsInScenery(const Renderer& renderer) {
    const Shading shader = renderer.material.shader;
    return renderer.mobility == Mobility::fixed && renderer.mesh && renderer.lightmapIndex < 0 &&
           (shader == Shading::solid || shader == Shading::unlit);
}

std::optional<Scenery> sceneryFromPack() {
    const auto* pack = AssetSource<BlobData>::current;
    const std::string name = sceneryName(sceneName());
    if (!pack || !pack->contains(name)) return {};
    return decodeScenery(pack->load(name));
}

}  // namespace

Stage& stage() { return world().system<Stage>(); }

void Stage::useScenery(Scenery scenery) {
    scenery_ = std::move(scenery);
    touch();
}

std::optional<Scenery> Stage::takeScenery() {
    // A freshly baked scenery is moved out, so it can be taken only once; the next call turns to
    // the pack.
    std::optional<Scenery> scenery = scenery_ ? std::exchange(scenery_, {}) : sceneryFromPack();
    // The room count is compared on its own as well, because the scenery's rooms are indexed by
    // RoomId.
    if (scenery && (scenery->fingerprint != fingerprint_ || scenery->rooms.size() != setting.rooms.rooms().size())) {
        logError("The scenery of \"{}\" was baked from another version of it", sceneName());
        scenery.reset();
    }
    // Set both ways, so that renderers which an earlier scenery stood for are released when this
    // one is refused. References to destroyed renderers are skipped.
    for (const Ref<Renderer>& renderer : fixed_)
        if (renderer) renderer->inScenery_ = scenery.has_value();
    return scenery;
}

Color Stage::ambientLightIn(RoomId room) const {
    return setting.rooms.rooms()[room].ambientLight.value_or(setting.ambientLight);
}

void Stage::animate() {
    for (Component* emitter : activeComponents(typeid(Particles)))
        if (emitter->isRunning()) static_cast<Particles*>(emitter)->advance(frameTime());
}

void Stage::sceneUnloaded() {
    setting = {};
    fixed_.clear();
    scenery_.reset();
}

void Stage::sceneLoaded() {
    setting.rooms.connect();
    // The room count is the seed and each digest feeds the next, so the same meshes in another
    // order give another fingerprint. The list is only appended to here and relies on
    // sceneUnloaded to have emptied it.
    fingerprint_ = setting.rooms.rooms().size();
    for (Object root : world().roots()) {
        root.forEachInTree([&](Object object) {
            for (const auto& component : object.components()) {
                auto* renderer = dynamic_cast<Renderer*>(component.get());
                if (!renderer || !belongsInScenery(*renderer)) continue;
                fixed_.emplace_back(*renderer);
                fingerprint_ = digestOf(renderer->mesh.name(), fingerprint_);
            }
        });
    }
    touch();
}

void Stage::touch() {
    // The counter is shared by all stages, which is what keeps their revisions distinct. The first
    // one given out is 1.
    static std::uint64_t revisions = 0;
    revision_ = ++revisions;
}

void addLight(const Light& light) { stage().setting.lights.push_back(light); }
void setAmbientLight(Color color) { stage().setting.ambientLight = color; }
Fog& fog() { return stage().setting.fog; }
std::vector<Texture>& sceneLightmaps() { return stage().setting.lightmaps; }

void addRoom(std::string_view name, std::vector<Bounds> boxes, std::optional<Color> ambientLight) {
    stage().setting.rooms.addRoom({std::string(name), std::move(boxes), ambientLight});
}
void addOpening(const Bounds& hole) { stage().setting.rooms.addOpening(hole); }
void addDoorLeaf(Object leaf) { stage().setting.rooms.addLeaf(leaf); }

std::string_view roomNameAt(Vec3 point) {
    const RoomMap& map = stage().setting.rooms;
    return map.rooms()[map.roomAt(point)].name;
}

}  // namespace engine
