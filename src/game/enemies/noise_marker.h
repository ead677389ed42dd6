#pragma once

#include "game/common/game.h"

/// A noise leaves a marker for her to walk to. Names tell the newest from those that it has replaced.
namespace game::marker {

inline constexpr std::string_view tag = "noiseobject";
inline constexpr std::string_view newest = "TempNavObjects(Clone)";
inline constexpr std::string_view replaced = "TempNavObjects(Clone)Old";
inline constexpr std::string_view ofPlayer = "TempNav(Clone)";
inline constexpr std::string_view ofPlayerReplaced = "TempNav(Clone)Old";

enum class HandOver {
    first,         ///< There was none, and now there is one.
    replacedOne,   ///< The newest has become an old one, and there is a new one.
    clearedOldOne  ///< There was only an old one. It is gone, and no new one has been made.
};

HandOver handOver(const Template& markerTemplate, const Pose& where);
/// Removes an old marker after half a second.
Sequence removeReplaced();

}  // namespace game::marker
