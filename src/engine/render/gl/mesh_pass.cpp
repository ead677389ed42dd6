/*
 * Rebuilds a sorted list of visible renderers for each frame and turns its entries into draw
 * calls. Meshes are uploaded by prepare, or later at first need, and kept by id. gather gives each
 * renderer a phase and sorts the list, then draw walks it for one phase at a time and works out
 * the uniforms. A renderer's bounds, rooms and light are cached in the renderer itself until the
 * stage's revision or its mesh changes. The list holds bare pointers, so a listed renderer must
 * outlive the draws that follow gather.
 */
#include "engine/render/gl/mesh_pass.h"

#include <algorithm>

#include "engine/core/boxes.h"
#include "engine/physics/step_smoothing.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A hand that is farther than this from the drawing camera is another camera's, and is drawn like anything else.
constexpr float armsLength = 3;
/// More than the way that anything goes in one physics step, and than a leaf's distance from the middle of its wall.
const Vec3 roomMargin{0.35f, 0.1f, 0.35f};

/// Fog dims the sky as much as a thing at this distance.
constexpr float skyHaze = 20;

bool isLit(Shading shading) { return shading == Shading::solid || shading == Shading::transparent; }

/// Centres the sky on the eye and puts it at the far end of the depth range, however large its mesh is.
Mat4 skyToClip(const View& view, const Pose& pose) {
    Mat4 toClip = view.toClip * Pose{view.eye, pose.rotation, pose.scale}.matrix();
    // Copies the w row, scaled, over the z row, so z / w comes to 0.999999 at any vertex. That is
    // just short of the far plane at 1, where the sky would begin to be clipped.
    for (int column = 0; column < 4; ++column) toClip[column].z = toClip[column].w * 0.999999f;
    return toClip;
}

}  // namespace

void setBlending(bool blends) {
    (blends ? glEnable : glDisable)(GL_BLEND);
    // The depth mask also governs glClear, so a pass that leaves it off would keep the next clear
    // from resetting depth.
    glDepthMask(!blends);
}

void MeshPass::prepare(const Stage& stage) {
    const std::vector<Mesh> declared = Mesh::all();
    std::vector<bool> isBaked(declared.size() + 1);
    // Meshes used by scenery are held back here, since the scenery has its own copy of their
    // triangles. The walk below still uploads one if a renderer outside the scenery uses it too.
    for (const Ref<Renderer>& renderer : stage.fixedRenderers())
        if (renderer && renderer->inScenery_) isBaked[renderer->mesh.id()] = true;
    for (Mesh mesh : declared)
        if (!isBaked[mesh.id()]) onDevice(mesh);

    std::size_t renderers = 0;
    for (Object root : world().roots()) {
        root.forEachInTree([&](Object object) {
            const Renderer* renderer = object.get<Renderer>();
            if (!renderer || renderer->inScenery_) return;
            onDevice(renderer->mesh);
            surfaces_.layerOf(renderer->material.texture);
            ++renderers;
        });
    }
    entries_.reserve(renderers * 2);
}

// Uploads the mesh on its first use and returns the stored copy afterwards. The reference points
// into meshes_, so a later call with a higher id may move it; use it at once.
const MeshPass::DeviceMesh& MeshPass::onDevice(Mesh mesh) {
    if (mesh.id() >= meshes_.size()) meshes_.resize(mesh.id() + 1);
    std::optional<DeviceMesh>& slot = meshes_[mesh.id()];
    if (slot) return *slot;

    const MeshData& data = mesh.data();
    std::vector<MeshVertex> vertices;
    vertices.reserve(data.vertices.size());
    for (const Vertex& vertex : data.vertices) {
        const glm::i8vec3 normal(glm::round(vertex.normal * 127.0f));
        const std::uint8_t layer =
            data.surfaces.empty() ? SurfaceArray::white : surfaces_.layerOf(data.surfaces[vertex.surface]);
        vertices.push_back(
            {vertex.position, vertex.uv, vertex.tint, {normal.x, normal.y, normal.z}, 0, layer, vertex.glow});
    }
    slot.emplace(DeviceMesh{makeMeshGeometry(), data.bounds});
    slot->geometry.setVertices<MeshVertex>(vertices, GL_STATIC_DRAW);
    slot->geometry.setIndices(data.indices, GL_STATIC_DRAW);
    // The bounds were copied into the slot above, so nothing here needs the mesh's own data again.
    if (AssetSource<MeshData>::current) mesh.releaseData();
    return *slot;
}

void MeshPass::place(Renderer& renderer, const Stage& stage) {
    // A change of pose alone does not get past this test; the stage's revision has to change.
    // Replacing the placement below also drops its cached light, so uniformsOf looks that up
    // again.
    if (renderer.placement_.stageRevision == stage.revision() && renderer.placement_.meshId == renderer.mesh.id())
        return;
    const Bounds bounds = placed(onDevice(renderer.mesh).bounds, renderer.object().pose());
    renderer.placement_ = {stage.revision(), renderer.mesh.id(), bounds,
                           stage.setting.rooms.roomsTouching(grown(bounds, roomMargin))};
}

void MeshPass::gather(const PaintedFrame& frame) {
    entries_.clear();
    for (Component* component : activeComponents(typeid(Renderer))) {
        auto& renderer = static_cast<Renderer&>(*component);
        if (renderer.inScenery_ || !renderer.isRunning() || !renderer.mesh) continue;
        const Material& material = renderer.material;
        if (material.blends() && material.color.a <= 0) continue;
        place(renderer, frame.stage);

        const Bounds& bounds = renderer.placement_.bounds;
        // The later tests override this first choice: a blended thing in the eye's room becomes
        // late, but a blended hand is still drawn as a hand.
        Phase phase =
            renderer.placement_.rooms[frame.visibility.seenRooms().front().id] ? Phase::nearby : Phase::elsewhere;
        if (material.queue() > Material::solidQueue || material.blends()) phase = Phase::late;
        // Sky and hand skip the visibility test, which only the last branch makes.
        if (material.shader == Shading::sky) {
            phase = Phase::sky;
        } else if (distanceTo(bounds, frame.view.eye) < armsLength && renderer.object().layer() == handLayer) {
            phase = Phase::hand;
        } else if (!frame.visibility.shows(grown(bounds, roomMargin), renderer.placement_.rooms)) {
            continue;
        }
        // Claims the layer now, so that the next SurfaceArray::bind can send its pixels before
        // anything is drawn with it.
        surfaces_.layerOf(material.texture);
        // Solid things sort near to far, so that near ones hide what is behind them early. Blended
        // ones sort far to near: distances 8 and 3 become -8 and -3, and the farther comes first.
        const float distance = glm::distance(bounds.center(), frame.view.eye);
        entries_.push_back({phase, material.queue(), material.blends() ? -distance : distance, &renderer});
    }
    for (Texture lightmap : frame.stage.setting.lightmaps) surfaces_.layerOf(lightmap);
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        // The serial settles ties, so that things at equal distance do not swap places between
        // frames.
        return std::tuple(a.queue, a.order, a.renderer->serial()) < std::tuple(b.queue, b.order, b.renderer->serial());
    });
}

MeshUniforms MeshPass::uniformsOf(const Entry& entry, const PaintedFrame& frame) {
    Renderer& renderer = *entry.renderer;
    const Material& material = renderer.material;
    Pose pose = renderer.object().pose();
    pose.position += stepSmoothing(renderer.object());

    MeshUniforms uniforms(frame, material.shader);
    uniforms.toClip = entry.phase == Phase::sky ? skyToClip(frame.view, pose) : frame.view.toClip * pose.matrix();
    // With no slope, the fog is the same over the whole sky. A ramp of {0.04, -0.04} gives 0.04 *
    // 20 - 0.04 = 0.76.
    if (entry.phase == Phase::sky) uniforms.fogRamp = {0, frame.fogRamp.x * skyHaze + frame.fogRamp.y};
    // Normals need the inverse of the scale to stay square to a stretched surface: a scale of 2
    // becomes 0.5, and -2 becomes -0.5. The lower limit avoids dividing by zero.
    uniforms.normalToWorld = glm::mat3x4(
        Pose{{}, pose.rotation, 1.0f / glm::max(glm::abs(pose.scale), 0.001f) * glm::sign(pose.scale)}.matrix());
    uniforms.color = glm::clamp(Vec4(rgbOf(material.color), material.color.a), 0.0f, 1.0f);
    uniforms.uvOffset = material.textureOffset;
    if (material.texture) uniforms.layerOverride = surfaces_.layerOf(material.texture);
    // An odd number of negative scales mirrors the mesh and reverses its winding, so the front
    // face is switched to match.
    glFrontFace(pose.scale.x * pose.scale.y * pose.scale.z < 0 ? GL_CCW : GL_CW);

    const std::vector<Texture>& lightmaps = frame.stage.setting.lightmaps;
    if (renderer.lightmapIndex >= 0 && renderer.lightmapIndex < std::ssize(lightmaps)) {
        uniforms.lightmapLayer = surfaces_.layerOf(lightmaps[std::size_t(renderer.lightmapIndex)]);
        uniforms.lightmapScaleOffset = renderer.lightmapScaleOffset;
    } else if (isLit(material.shader)) {
        // The hand may reach through a wall, so it takes the light at the eye.
        const Vec3 where = entry.phase == Phase::hand ? frame.view.eye : renderer.placement_.bounds.center();
        // Looked up once per placement, because the result is kept until place replaces it.
        if (!renderer.placement_.light) renderer.placement_.light = frame.light.at(where, frame.stage);
        uniforms.setLight(*renderer.placement_.light);
    }
    return uniforms;
}

const MeshShader& MeshPass::shaderFor(const MeshUniforms& uniforms) {
    if (uniforms.lightmapLayer < 0) return shader_;
    // The second shader is built only when something with a lightmap is first drawn.
    if (!lightmappedShader_) lightmappedShader_.emplace(true);
    return *lightmappedShader_;
}

void MeshPass::warmUp(const PaintedFrame& frame) {
    const auto any = std::find_if(meshes_.begin(), meshes_.end(), [](const auto& mesh) { return mesh.has_value(); });
    if (any == meshes_.end()) return;
    shader_.set(MeshUniforms(frame, Shading::solid));
    (*any)->geometry.draw();
}

void MeshPass::draw(Phase phase, PaintedFrame& frame) {
    for (const Entry& entry : entries_) {
        if (entry.phase != phase) continue;
        const MeshUniforms uniforms = uniformsOf(entry, frame);
        // Skipping the others keeps the sorted order within the phase.
        setBlending(entry.renderer->material.blends() || phase == Phase::sky);  // its parts must not fight for depth
        shaderFor(uniforms).set(uniforms);
        onDevice(entry.renderer->mesh).geometry.draw();
        ++frame.drawCalls;
    }
    // Other passes count on clockwise front faces and on depth writes, so both are put back.
    glFrontFace(GL_CW);
    setBlending(false);
}

}  // namespace engine
