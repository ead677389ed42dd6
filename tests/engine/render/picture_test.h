#pragma once

#include "art/kit/mesh_builder.h"
#include "bake/light/scenery_baker.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_painter.h"
#include "engine/render/stage.h"
#include "support/world_test.h"

using namespace engine;

/// Draws small scenes and reads their pixels back. The camera starts at the origin and looks along z.
class PictureTest : public WorldTest {
protected:
    void load(std::function<void()> build) {
        world.addScene("Test", [this, build] {
            camera = Object::create("Camera").add<Camera>();
            camera->background = rgb(0);
            setAmbientLight(rgb(0xffffff));
            build();
        });
        world.load("Test");
    }
    static void bake() { stage().useScenery(tools::bakeScenery(tools::fullLight)); }

    static Renderer& block(Vec3 center, Vec3 size, Color color, Mobility mobility = Mobility::moving) {
        const Mesh mesh = art::makeMesh(art::named("block", size, color),
                                        [&](art::MeshBuilder& m) { m.paint(art::plain(color)).box({}, size); });
        return Object::create("Block", {}, at(center)).add<Renderer>(mesh, mobility);
    }

    /// Returns the number of draw calls.
    int draw() {
        const int calls = painter.draw(screen.width(), screen.height());
        picture = screen.read();
        return calls;
    }
    /// The colour that the last picture has where that point of the world lies, from 0 to 255.
    Vec3 colorAt(Vec3 point) const {
        const glm::ivec2 place(Vec2(camera->toViewport(point)) * Vec2(picture.width, picture.height));
        const Pixel pixel = picture.pixels.at(std::size_t(place.y * picture.width + place.x));
        return {pixel.r, pixel.g, pixel.b};
    }
    testing::AssertionResult shows(Vec3 point, Vec3 expected) const {
        const Vec3 found = colorAt(point);
        if (glm::distance(found, expected) < 8) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "found " << found.r << ' ' << found.g << ' ' << found.b;
    }

    Offscreen screen{256, 192};
    ScenePainter painter;
    Ref<Camera> camera;
    PictureData picture;
};
