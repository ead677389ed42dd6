/*
 * Picks the button that a key presses and keeps the on-screen hints in step with that choice. The
 * badges ask pressedBy, the same function that finds the button for a key, so a hint names a key
 * that would really work.
 */
#include "engine/input/stand_ins.h"

#include <algorithm>
#include <array>

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace engine {

std::string_view keyName(KeyCode key) {
    // Indexed by KeyCode, so the order must match the enum.
    static constexpr std::array<std::string_view, std::size_t(KeyCode::count)> names = {
        "W", "A", "S", "D", "C", "E", "F", "Q", "R", "Space", "Enter", "Esc", "Click"};
    return names[std::size_t(key)];
}

KeyStandIn* KeyStandIn::pressedBy(KeyCode key) {
    const auto rank = [](const KeyStandIn* button) {
        // Pairs compare their first part first: a button that gives way loses to one that does
        // not, even with priority 9 against 0. On a tie the first one found stays.
        return std::pair(!button->givesWay || !button->givesWay(), button->priority);
    };
    KeyStandIn* best = nullptr;
    for (Component* component : activeComponents(typeid(KeyStandIn))) {
        auto* button = static_cast<KeyStandIn*>(component);
        if (std::find(button->keys.begin(), button->keys.end(), key) == button->keys.end()) continue;
        if (button->own<ScreenElement>()->isRunning() && (!best || rank(button) > rank(best))) best = button;
    }
    return best;
}

void KeyStandIn::onFrame() {
    if (!badge) return;
    auto key = keys.end();
    if (input().keyboardInUse)
        key = std::find_if(keys.begin(), keys.end(), [&](KeyCode k) { return pressedBy(k) == this; });
    badge->setEnabled(key != keys.end());
    if (key == keys.end()) return;
    badge->setText(keyName(*key));
    // One letter leaves the badge square; "Space" adds 4 times 0.6 of the text size.
    badge->layout.size.x = badge->layout.size.y + 0.6f * badge->style.size * float(keyName(*key).size() - 1);
}

void StickStandIn::onFrame() {
    if (!badge) return;
    const Rect home = base->screenRect(), size = badge->layout.pixels();
    badge->setPixelRect({home.center().x - size.width / 2, home.y - size.height, size.width, size.height});
}

void ShownWithInput::onFrame() { own<ScreenElement>()->setEnabled(input().keyboardInUse == (kind_ == Kind::keyboard)); }

}  // namespace engine
