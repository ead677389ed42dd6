#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/pack.h"
#include "engine/render/offscreen.h"
#include "engine/ui/frame_painter.h"

namespace playtest {

/// Draws the game off screen, from the pack that lies beside the program.
class Pictures {
public:
    Pictures();

    /// Returns the number of draw calls.
    int draw() { return painter_.draw(); }
    void finish() const { screen_.finish(); }
    /// Writes the present frame to the folder for pictures, numbered in order.
    void take(std::string_view name);
    bool takeUnlessDark(std::string_view name);

private:
    void write(const engine::PictureData& picture, std::string_view name);

    std::optional<engine::AssetPack> pack_;
    engine::Offscreen screen_;
    engine::FramePainter painter_;
    int taken_ = 0;
};

}  // namespace playtest
