/*
 * Draws one frame of the stage through its camera and returns the number of draw calls. A changed
 * stage revision first drops the old scene's scenery and surfaces; the next draw that has a camera
 * loads the new ones. Each frame then finds the visible rooms, lets the mesh and scenery passes
 * gather what they need into a shared PaintedFrame, and runs the passes in a fixed order. Scissor
 * windows and depth ranges are set between passes, so moving a pass means checking both.
 */
#include "engine/render/scene_painter.h"

#include "engine/physics/step_smoothing.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/scenery_pass.h"
#include "engine/render/gl/spot_pass.h"

namespace engine {
namespace {

/// The hand has the nearest part of the depth range to itself.
constexpr float handDepth = 0.05f;

Vec2 rampOf(const Fog& fog) {
    if (!fog.on) return Vec2(0);
    // Keeps the divisor at 0.01 or more, even if the fog starts at or beyond its end.
    const float start = std::min(fog.startDistance, fog.endDistance - 0.01f);
    // A factor and an offset for distance: fog from 10 to 30 gives (0.05, -0.5), which is 0 at 10
    // and 1 at 30.
    return Vec2(1, -start) / (fog.endDistance - start);
}

void keepWithin(Visibility::Window window) {
    // Windows run from -1 to 1. Rounding outwards keeps pixels that are partly covered: on a view
    // 1001 wide, -0.5 to 0.5 becomes 250 to 751.
    const glm::ivec2 low(glm::floor((window.low * 0.5f + 0.5f) * viewSize()));
    const glm::ivec2 high(glm::ceil((window.high * 0.5f + 0.5f) * viewSize()));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void clear(int width, int height, Color color) {
    glViewport(0, 0, width, height);
    // glClear obeys the scissor, and a leftover window would leave part of the old frame standing.
    glDisable(GL_SCISSOR_TEST);
    setBlending(false);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

struct ScenePainter::State {
    void prepare(Stage& stage);
    void dropScene();
    int draw(const Camera& camera, Stage& stage);
    void drawPasses(PaintedFrame& frame);

    SurfaceArray surfaces;
    SceneryPass scenery;
    // The order of these members matters: `meshes` is built on `surfaces`, and `spots` on the
    // shader of `meshes`.
    MeshPass meshes{surfaces};
    SpotPass spots{meshes.shader()};
    MovingLight light;
    Visibility visibility;
    std::uint64_t stageRevision = 0;
    bool isPrepared = false;
};

/// At once, so that two scenes never have to fit into memory together.
void ScenePainter::State::dropScene() {
    scenery.load({}, surfaces);
    surfaces.release();
    // Makes the next draw with a camera prepare again.
    isPrepared = false;
}

void ScenePainter::State::prepare(Stage& stage) {
    // A stage without baked scenery loads an empty one. The list of grids is then empty too, and
    // MovingLight turns to the bare lights.
    Scenery baked = stage.takeScenery().value_or(Scenery());
    std::vector<ProbeGrid> grids;
    // The grids are moved out before `baked` itself is given away below. Their order must be that
    // of the room ids, because MovingLight indexes them by RoomId.
    for (SceneryRoom& room : baked.rooms) grids.push_back(std::move(room.light));
    light.use(std::move(grids));
    scenery.load(std::move(baked), surfaces);
    meshes.prepare(stage);
}

int ScenePainter::State::draw(const Camera& camera, Stage& stage) {
    const bool isNewScene = !std::exchange(isPrepared, true);
    if (isNewScene) prepare(stage);

    // Only the eye is shifted by the smoothing; the camera's object stays where it is.
    const View view(camera, camera.object().position() + stepSmoothing(camera.object()));
    visibility.look(view, stage.setting.rooms);
    PaintedFrame frame{stage, view, visibility, light, rgbOf(stage.setting.fog.color), rampOf(stage.setting.fog)};
    meshes.gather(frame);
    scenery.gather(frame);

    glActiveTexture(GL_TEXTURE0 + surfaceUnit);
    surfaces.bind();
    // Colours count as already multiplied by alpha, so one blend function serves both kinds: alpha
    // 0 purely adds light, alpha 1 covers what is behind.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    keepWithin(Visibility::wholeScreen);
    drawPasses(frame);
    if (isNewScene) {
        // An empty scissor lets the warm-up draw for real without changing a pixel of the frame
        // just finished.
        glScissor(0, 0, 0, 0);
        scenery.warmUp();
        spots.warmUp(frame);
        meshes.warmUp(frame);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return frame.drawCalls;
}

/// Near things first, since a pixel that is hidden is cheaper than one that is painted over.
void ScenePainter::State::drawPasses(PaintedFrame& frame) {
    using Phase = MeshPass::Phase;
    // The hand gets depths 0 to 0.05 and all else 0.05 to 1, so the hand stays in front even where
    // it reaches into a wall.
    glDepthRangef(0, handDepth);
    meshes.draw(Phase::hand, frame);
    glDepthRangef(handDepth, 1);
    meshes.draw(Phase::nearby, frame);
    // `room` is a place in the list of seen rooms, not a RoomId.
    for (std::size_t room = 0; room < visibility.seenRooms().size(); ++room) {
        keepWithin(visibility.seenRooms()[room].window);
        scenery.draw(room, frame);
    }
    keepWithin(Visibility::wholeScreen);
    meshes.draw(Phase::elsewhere, frame);
    for (const Visibility::SeenRoom& room : visibility.seenRooms()) {
        // The sky is drawn only where the outdoors shows, and after the solid passes, so that the
        // depth test drops what they cover.
        if (room.id != outdoors) continue;
        keepWithin(room.window);
        meshes.draw(Phase::sky, frame);
        keepWithin(Visibility::wholeScreen);
    }
    // These come last because they go over surfaces that must already be in the picture.
    spots.drawShadows(frame);
    meshes.draw(Phase::late, frame);
    spots.drawParticles(frame);
    glDepthRangef(0, 1);
}

ScenePainter::ScenePainter() : state_(std::make_unique<State>()) {}
ScenePainter::~ScenePainter() = default;

int ScenePainter::draw(int width, int height) {
    setViewSize(Vec2(width, height));
    // The new revision is stored even if there is no camera, so the old scene is dropped just
    // once.
    if (std::exchange(state_->stageRevision, stage().revision()) != stage().revision()) state_->dropScene();
    const Camera* camera = drawingCamera();
    // With fog on, the background takes its colour, so that distant things fade into it without an
    // outline.
    clear(width, height, !camera ? rgb(0) : fog().on ? fog().color : camera->background);
    return camera ? state_->draw(*camera, stage()) : 0;
}

}  // namespace engine
