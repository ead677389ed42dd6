#include <emscripten/emscripten.h>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_element.h"

using namespace engine;

/// The active object of that name, as JSON, or "null": for the browser's console and the browser test, which find their
/// way by it. It changes nothing. The text lasts until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* inspectObject(const char* name) {
    static std::string json;
    const Object object = findNamed(name);
    if (!object) return "null";
    const auto* renderer = object.get<Renderer>();
    const auto* element = object.get<ScreenElement>();
    const Vec3 center = renderer ? renderer->worldBounds().center() : object.position(), angles = object.angles();
    const Rect rect = element ? element->screenRect() : Rect();
    json = fmt::format(
        R"({{"tag": "{}", "center": [{}, {}, {}], "pitch": {}, "yaw": {}, "rect": [{}, {}, {}, {}], "time": {}}})",
        object.tag(), center.x, center.y, center.z, deltaAngle(0, angles.x), angles.y, rect.x, rect.y, rect.width,
        rect.height, gameTime());
    return json.c_str();
}
