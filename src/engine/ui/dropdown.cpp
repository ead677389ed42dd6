/*
 * Runs a drop-down list by touch. The nested behaviour polls touches each frame; a tap on the
 * closed element opens the list and takes a cover of the screen, after which touches are read
 * through that cover until one ends. That touch closes the list and selects the entry under it, if
 * there is one. Drawing follows the same entry rectangles as the touches.
 */
#include "engine/ui/dropdown.h"

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/draw_list.h"

namespace engine {

/// Gives the dropdown a step in each frame.
class Dropdown::Fingers : public Behaviour {
public:
    void onFrame() override {
        if (own<Dropdown>()->isRunning()) own<Dropdown>()->readTouches();
    }
};

void Dropdown::onCreate() { object().add<Fingers>(); }

void Dropdown::onDisable() {
    // Gives the cover back; otherwise it would stay on the screen after the element has gone.
    setOpen(false);
    ScreenElement::onDisable();
}

void Dropdown::select(int index) {
    if (index < 0 || index >= int(entries.size()) || index == selected_) return;
    selected_ = index;
    if (onChanged) onChanged();
}

Rect Dropdown::entryRect(int index) const {
    Rect rect = screenRect();
    // The y axis points up, so entries go down from the element: at y 100 and 40 high, entry 0 is
    // at y 60 and entry 1 at y 20.
    rect.y -= rect.height * float(index + 1);
    return rect;
}

void Dropdown::setOpen(bool open) {
    // Acts only on a change, so each cover is matched by one uncover.
    if (std::exchange(open_, open) == open) return;
    if (open) {
        cover_ = input().cover();
    } else {
        input().uncover(cover_);
    }
}

void Dropdown::readTouches() {
    if (!open_) {
        for (const Touch& touch : touches())
            if (touch.phase == TouchPhase::ended && hitTest(touch.position)) setOpen(true);
        return;
    }
    const auto entryAt = [&](Vec2 point) {
        for (int i = 0; i < int(entries.size()); ++i)
            if (entryRect(i).contains(point)) return i;
        return -1;
    };
    // Under an advert the pointer is on the advert.
    pressed_ = input().pointer && input().isTopmost(cover_) ? entryAt(*input().pointer) : -1;
    for (const Touch& touch : input().coveredTouches(cover_)) {
        pressed_ = entryAt(touch.position);
        if (touch.phase != TouchPhase::ended) continue;
        setOpen(false);
        // A tap beside the list gives -1, which select ignores. The list is already closed when
        // onChanged runs.
        return select(std::exchange(pressed_, -1));
    }
}

void Dropdown::draw(DrawList& list) const {
    ScreenElement::draw(list);
    if (entries.empty()) return;
    list.addText({depth, color}, screenRect(), entries[std::size_t(selected_)], style);
    if (!open_) return;

    const DrawList::Pen back{depth + 1, color}, front{depth + 2, color};
    // The last entry's corner is the list's lower left, and the height is stretched up from there:
    // three entries of 40 make 120.
    Rect whole = entryRect(int(entries.size()) - 1);
    whole.height *= float(entries.size());
    Plate solid = plate;
    solid.fill.a = 1;
    list.addPlate(back, whole, solid);
    for (int i = 0; i < int(entries.size()); ++i) {
        if (i == (pressed_ >= 0 ? pressed_ : selected_))
            list.addPlate(front, entryRect(i), {.fill = highlight, .radius = plate.radius});
        list.addText(front, entryRect(i), entries[std::size_t(i)], style);
    }
}

}  // namespace engine
