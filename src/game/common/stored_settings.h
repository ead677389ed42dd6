#pragma once

#include "engine/services/settings.h"

namespace game {

/// The keys of the settings store.
namespace key {
inline constexpr std::string_view difficulty = "DiffData";
inline constexpr std::string_view fog = "fogOnOff";                  ///< 1: on.
inline constexpr std::string_view fogOnExtreme = "fogOnExtreme";     ///< 1: extreme was chosen, which forces fog.
inline constexpr std::string_view musicOff = "musikOnOff";           ///< 0: music plays.
inline constexpr std::string_view extraLocks = "twoLocksOnOff";      ///< 1: two more locks on the exit door.
inline constexpr std::string_view sensitivity = "slideData";         ///< 0: not chosen yet.
inline constexpr std::string_view consentGiven = "GDPRoption";       ///< 1: accepted.
inline constexpr std::string_view consentStatus = "GdprStatus";      ///< 1: accepted, 2: refused.
inline constexpr std::string_view nextLayout = "randomNR";           ///< 1 to 5; 0: draw one.
inline constexpr std::string_view nextGameOver = "DiffGOsceneData";  ///< The two game-over scenes alternate.
inline constexpr std::string_view teddyInPlace = "teddyInPlace";     ///< 1: the teddy ending.
inline constexpr std::string_view showAdsFirstTime = "ShowAdsFirstTime";
}  // namespace key

/// As stored.
enum class Difficulty { normal, easy, hard, extreme, practice };

inline Difficulty difficulty() { return Difficulty(engine::settings().get(key::difficulty)); }
inline bool isPractice() { return difficulty() == Difficulty::practice; }

/// Call once the settings are loaded: a value out of range here would make every game unwinnable.
void dropUnplayableSettings();

}  // namespace game
