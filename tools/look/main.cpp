/*
 * Takes pictures of one scene by running a list of text steps against it. The scene is loaded
 * first, then the Photographer lights it as the options ask, and then each step either changes the
 * world or draws a picture. Changes stay in force for the steps that follow, so their order
 * matters. Pictures are written as they are taken and also kept in memory for the sheet at the
 * end.
 */
#include <CLI/CLI.hpp>

#include "bake/light/scenery_baker.h"
#include "engine/animation/animator.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_painter.h"
#include "engine/render/stage.h"
#include "look/viewfinder.h"
#include "navigation_baker/navigation_baker.h"
#include "scenes/scenes.h"

namespace {

using namespace tools;

// The steps are parsed by change and shoot, and the defaults for omitted numbers stand there, so a
// new step has to be entered in both places.
constexpr const char* stepsHelp = R"(Steps, taken in order. These take a picture:
  at:X,Y,Z,YAW[,PITCH[,FOV]]       from a point
  room:NAME[:CORNER]               across a room, from corner 0 to 3
  show:OBJECT[:YAW,PITCH,ZOOM]     of an object, which is switched on, from its front
  camera[:OBJECT]                  through the camera that draws, or that object's
These do not:
  wait:SECONDS  on:OBJECT  off:OBJECT  move:OBJECT:X,Y,Z,YAW  play:OBJECT:CLIP  fog
The pictures are written as 1.png, 2.png and so on, and all together as sheet.png.)";

struct Options {
    std::string scene = "Scene", light = "draft", folder = "build/look-shots";
    std::pair<int, int> size{800, 450};
    std::vector<std::string> steps;
};

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    // An empty part in the middle is kept, but not one at the end: "a::b" gives three parts and
    // "a:" only one. Empty text gives none.
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

/// The numbers of a list such as "1,2", with the defaults standing in for those left out.
std::vector<float> numbersOf(const std::string& text, std::vector<float> defaults) {
    const std::vector<std::string> given = split(text, ',');
    // With defaults 0,0,0,0,0,60 the text "1,2" gives 1,2,0,0,0,60. Numbers beyond the defaults
    // are ignored. Only those at the end can be left out, as stof throws on an empty part.
    for (std::size_t i = 0; i < std::min(given.size(), defaults.size()); ++i) defaults[i] = std::stof(given[i]);
    return defaults;
}

// Needs at least one picture, and takes the size of the first for all of them; they come from the
// same screen.
PictureData sheetOf(const std::vector<PictureData>& pictures) {
    const int count = int(pictures.size()), width = pictures[0].width, height = pictures[0].height;
    // Ten pictures give the root of 8, rounded up to 3 columns, and (10 + 2) / 3 = 4 rows.
    const int columns = int(std::ceil(std::sqrt(count * 0.8))), rows = (count + columns - 1) / columns;
    PictureData sheet{columns * width, rows * height,
                      std::vector<Pixel>(std::size_t(columns * width * rows * height), Pixel{0, 0, 0, 255})};
    // Rows of cells are filled from the end of the pixel array backwards. Of ten pictures, number
    // 4 counted from 0 lands in column 1 and in row 4 - 1 - 1 = 2 of the array.
    for (int i = 0; i < count; ++i)
        for (int y = 0; y < height; ++y)
            std::copy_n(
                pictures[i].pixels.begin() + y * width, width,
                sheet.pixels.begin() + ((rows - 1 - i / columns) * height + y) * sheet.width + i % columns * width);
    return sheet;
}

// Has to be made after the scene is loaded, because the constructor lights whatever stage is
// there.
class Photographer {
public:
    explicit Photographer(const Options& options)
        : options_(options), screen_(options.size.first, options.size.second) {
        // Studio light replaces the stage's setting and bakes nothing. With "none" the stage stays
        // as it was loaded.
        if (isStudio()) {
            buildStudio();
        } else if (options.light != "none") {
            stage().useScenery(bakeScenery(options.light == "full" ? fullLight : draftLight, defaultBakeCache()));
        }
    }

    void take(const std::string& step) {
        std::vector<std::string> parts = split(step, ':');
        // Missing parts become empty strings, for which shoot has defaults, and parts after the
        // third are dropped.
        parts.resize(3);
        // change returns false only for a verb it does not know. shoot then takes a picture, or
        // throws if the verb is unknown there too.
        if (!change(parts[0], parts[1], parts[2])) shoot(parts[0], parts[1], parts[2]);
    }

    void finish() const {
        if (!pictures_.empty()) writePng(sheetOf(pictures_), options_.folder + "/sheet.png");
    }

private:
    bool isStudio() const { return options_.light == "studio"; }

    static void buildStudio() {
        // Clears the scene's own lights, so this must come before the new ones are added.
        stage().setting = {};
        setAmbientLight(rgb(0x909098));
        // The two lights come from roughly opposite sides, the second at half the strength, so
        // that the sides turned from the first are not lost in shadow.
        addLight({.kind = Light::Kind::moon, .direction = {0.5f, -1, 0.7f}, .color = rgb(0xfff0dd), .intensity = 0.8f});
        addLight(
            {.kind = Light::Kind::moon, .direction = {-0.6f, -0.2f, -0.8f}, .color = rgb(0xdde8ff), .intensity = 0.4f});
    }

    // Switches renderers and not objects. In the studio the choice lasts, so a later "at" step
    // still shows only this object.
    static void showOnly(Object object) {
        const auto enable = [](bool enabled) {
            return [enabled](Object part) {
                for (const auto& component : part.components())
                    if (dynamic_cast<Renderer*>(component.get())) component->setEnabled(enabled);
            };
        };
        // The whole world goes dark first and the object second; the other way round it would be
        // hidden again.
        for (Object root : world().roots()) root.forEachInTree(enable(false));
        object.forEachInTree(enable(true));
        drawingCamera()->background = rgb(0x3a3d44);
    }

    static bool change(const std::string& verb, const std::string& subject, const std::string& detail) {
        if (verb == "wait") {
            // Time passes in whole physics steps, and a remainder takes a full one. Zero or less
            // runs none.
            for (float left = std::stof(subject); left > 0; left -= physicsStep) world().frame(physicsStep);
        } else if (verb == "on") {
            reveal(objectNamed(subject));
        } else if (verb == "off") {
            // Switches off only the object itself, whereas "on" also switches on the objects it
            // hangs from.
            objectNamed(subject).switchOff();
        } else if (verb == "move") {
            // Numbers left out count as 0, not as the present position: "move:Box:1,2" puts the
            // object at 1,2,0 with a yaw of 0.
            const auto n = numbersOf(detail, {0, 0, 0, 0});
            objectNamed(subject).moveTo(at({n[0], n[1], n[2]}, n[3]));
        } else if (verb == "play") {
            Ref<Animator>(objectNamed(subject))->play(detail);
        } else if (verb == "fog") {
            // A toggle, so a second "fog" step undoes the first.
            fog().on = !fog().on;
        } else {
            return false;
        }
        return true;
    }

    void shoot(const std::string& verb, const std::string& subject, const std::string& detail) {
        // Lives for one picture, after which the scene's own camera draws again. It is optional so
        // that the "camera" step can do without it.
        std::optional<Viewfinder> viewfinder(std::in_place);
        if (verb == "at") {
            const auto n = numbersOf(subject, {0, 0, 0, 0, 0, 60});
            viewfinder->stand({n[0], n[1], n[2]}, n[3], n[4], n[5]);
        } else if (verb == "room") {
            viewfinder->survey(subject, int(numbersOf(detail, {0})[0]));
        } else if (verb == "show") {
            const auto n = numbersOf(detail, {25, 15, 1});
            // This must come before the framing, which measures only renderers that are running.
            reveal(objectNamed(subject));
            if (isStudio()) showOnly(objectNamed(subject));
            viewfinder->frame(objectNamed(subject), n[0], n[1], n[2]);
        } else if (verb == "camera" && subject.empty()) {
            // Gone before the draw, since it would otherwise draw in place of the scene's camera.
            viewfinder.reset();
        } else if (verb == "camera") {
            const Ref<Camera> camera = objectNamed(subject);
            // The viewfinder is the drawing camera here. It borrows the pose and the lens of the
            // named camera, which is itself left unchanged.
            drawingCamera()->object().moveTo(camera.pose());
            drawingCamera()->fieldOfView = camera->fieldOfView;
        } else {
            throw std::runtime_error("There is no step '" + verb + "'");
        }
        const int calls = painter_.draw(screen_.width(), screen_.height());
        pictures_.push_back(screen_.read());
        // Numbered after the picture is stored, so the first is 1.png. Steps that take no picture
        // use up no number.
        const std::string file = fmt::format("{}/{}.png", options_.folder, pictures_.size());
        writePng(pictures_.back(), file);
        fmt::print("{}  {} {}  ({} draw calls)\n", file, verb, subject, calls);
    }

    Options options_;
    Offscreen screen_;
    ScenePainter painter_;
    std::vector<PictureData> pictures_;
};

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App parser("Takes pictures of a scene straight from the art code, with no pack and no window.");
    parser.add_option("--scene", options.scene)->capture_default_str();
    parser.add_option("--light", options.light, "Studio is bright, and shows objects by themselves")
        ->check(CLI::IsMember({"studio", "none", "draft", "full"}))
        ->capture_default_str();
    parser.add_option("--size", options.size, "WxH")->delimiter('x')->check(CLI::Range(16, 4096));
    parser.add_option("--out", options.folder)->capture_default_str();
    parser.add_option("steps", options.steps)->required();
    parser.footer(stepsHelp);
    CLI11_PARSE(parser, argc, argv);

    installNavigationBaker();
    World world;
    scenes::addScenes(world);
    world.load(options.scene);
    Photographer photographer(options);
    // A step that throws ends the run: the pictures before it are already on disk, but no sheet is
    // made.
    for (const std::string& step : options.steps) photographer.take(step);
    photographer.finish();
    return 0;
} catch (const std::exception& fault) {
    fmt::print(stderr, "look: {}\n", fault.what());
    return 1;
}
