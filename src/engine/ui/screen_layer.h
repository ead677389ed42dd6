#pragma once

#include <vector>

#include "engine/scene/system.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/gui.h"

namespace engine {

/// What the screen's elements and the immediate-mode GUI have in common.
class ScreenLayer : public System {
public:
    /// The GUI is in front of elements of a lower depth.
    static constexpr int guiDepth = 100;

    std::vector<ScreenElement*> shown;
    DrawList guiDrawing;
    gui::Skin skin;
    /// The finger that drags a slider, and that slider's place.
    int sliderFinger = -1;
    Rect draggedSlider;
    /// Until the painter has fetched the scene's pictures.
    bool sceneIsNew = true;
    /// Pictures that no element shows yet, but that the scene will put on one: they are fetched with the rest.
    std::vector<Texture> sparePictures;

    /// Replaces the contents of `list` with everything on the screen, from back to front.
    void draw(DrawList& list) const;

    void endFrame() override { guiDrawing.clear(); }
    void sceneLoaded() override { sceneIsNew = true; }
    void sceneUnloaded() override {
        skin = {};
        sparePictures.clear();
    }
};

ScreenLayer& screenLayer();

}  // namespace engine
