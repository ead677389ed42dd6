#pragma once

#include <optional>

#include "game/interaction/hand_slot.h"
#include "game/interaction/item.h"
#include "game/interaction/prompt_texts.h"

namespace game {

/// An item's tag, and which fields of `pickUp` are its own. What it lacks is null.
struct ItemKind {
    std::string_view tag;
    bool HandSlot::*have;
    Wire<> HandSlot::*model;
    Template HandSlot::*copy;
    Label label;
    Sound HandSlot::*sound = &HandSlot::plockaUppObject;
};

const ItemKind& kindOf(Item item);
std::optional<Item> itemTagged(std::string_view tag);

}  // namespace game
