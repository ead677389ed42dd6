#pragma once

#include <functional>
#include <vector>

#include "engine/ui/screen_element.h"

namespace engine {

/// Shows the chosen entry. A tap opens the list below it, and the next tap chooses from the list or closes it.
class Dropdown : public ScreenElement {
public:
    std::vector<std::string> entries;
    /// Called whenever the selection changes, by a finger or by `select`.
    std::function<void()> onChanged;
    Color highlight{1, 1, 1, 0.15f};

    int selected() const { return selected_; }
    /// An index that has no entry is ignored.
    void select(int index);
    bool isOpen() const { return open_; }
    /// Where that entry is while the list is open.
    Rect entryRect(int index) const;

    void draw(DrawList& list) const override;

private:
    class Fingers;

    void onCreate() override;
    void onDisable() override;
    void readTouches();
    void setOpen(bool open);

    int selected_ = 0;
    int pressed_ = -1;  ///< The entry under the finger.
    bool open_ = false;
    int cover_ = 0;  ///< Of the screen, while the list is open.
};

}  // namespace engine
