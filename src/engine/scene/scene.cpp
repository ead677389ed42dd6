/*
 * Answers a component's questions about the running world by forwarding them to `worldState()`.
 * Look-ups by name or tag read the chain of active nodes that hangs from the interned word; the
 * object store links and unlinks nodes as they switch. Requests to load a scene or to quit are
 * only noted, so the caller's step runs on.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world_state.h"

namespace engine {

namespace {

// No word for the text means that no active object bears it.
const Node* firstWith(Label label, std::string_view text) {
    const Word* word = Word::find(text);
    return word ? word->first[label] : nullptr;
}

Object objectOf(const Node* node) { return node ? node->self : Object(); }

}  // namespace

Object findNamed(std::string_view name) { return objectOf(firstWith(nameLabel, name)); }

Object findTagged(std::string_view tag) { return objectOf(firstWith(tagLabel, tag)); }

// Copying the handles lets the caller switch objects off while going through them, which unlinks
// their nodes.
void findAllTagged(std::string_view tag, std::vector<Object>& found) {
    found.clear();
    for (const Node* node = firstWith(tagLabel, tag); node; node = node->labels[tagLabel].next)
        found.push_back(node->self);
}

std::span<Component* const> activeComponents(const std::type_info& type) {
    return worldState().objects.activeComponents(type);
}

float frameTime() { return worldState().clock.frameTime; }
float unscaledFrameTime() { return worldState().clock.unscaledFrameTime; }
double gameTime() { return worldState().clock.game; }
double realTime() { return worldState().clock.real; }
std::uint64_t frameCount() { return worldState().clock.frames; }
float timeScale() { return worldState().clock.scale; }
// Negative values become 0: a scale of -0.5 is stored as 0.
void setTimeScale(float scale) { worldState().clock.scale = std::max(scale, 0.0f); }

int randomInt(int low, int high) { return worldState().random.integer(low, high); }
float randomFloat(float low, float high) { return worldState().random.real(low, high); }

void loadScene(std::string_view name) { worldState().requestedScene = name; }
std::string_view sceneName() { return worldState().sceneName; }
void quitGame() { worldState().quitRequested = true; }

}  // namespace engine
