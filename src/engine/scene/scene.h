#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

/// What a component can ask of the world that it lives in.
namespace engine {

// Look-ups find active objects only, in constant time. Of several, they find the one that has been active, under that
// name or tag, the longest.
Object findNamed(std::string_view name);
Object findTagged(std::string_view tag);
/// Replaces the contents of `found`.
void findAllTagged(std::string_view tag, std::vector<Object>& found);
/// The components of exactly that class on active objects.
std::span<Component* const> activeComponents(const std::type_info& type);

template <class T>
Ref<T> findComponent() {
    auto found = activeComponents(typeid(T));
    return found.empty() ? Ref<T>() : Ref<T>(*found.front());
}
template <class T>
void findComponents(std::vector<Ref<T>>& found) {
    found.clear();
    for (Component* component : activeComponents(typeid(T))) found.emplace_back(*component);
}

inline constexpr float physicsStep = 0.02f;

/// Scaled seconds since the last frame; inside a physics step, the step.
float frameTime();
float unscaledFrameTime();
/// Scaled seconds since launch.
double gameTime();
/// Unscaled seconds since launch. It is the sum of the frames, so it too repeats exactly in a replay.
double realTime();
std::uint64_t frameCount();
float timeScale();
/// Takes effect from the next frame.
void setTimeScale(float scale);

/// From `low` up to, but not including, `high`.
int randomInt(int low, int high);
float randomFloat(float low, float high);
/// A random entry, or an empty one if there is none.
template <class T>
T randomOf(const std::vector<T>& entries) {
    return entries.empty() ? T{} : entries[std::size_t(randomInt(0, int(entries.size())))];
}

/// Loads the scene at the end of the frame. Of several requests in one frame, the last counts.
void loadScene(std::string_view name);
std::string_view sceneName();
void quitGame();

}  // namespace engine
