#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// An object has two labels, and each can be looked up.
enum Label { nameLabel, tagLabel };

/// An interned text, with the chains of the active objects that bear it as their name and as their tag.
struct Word {
    std::string text;
    Node* first[2] = {};
    Node* last[2] = {};

    static Word& intern(std::string_view text);
    static Word* find(std::string_view text);
    static std::size_t count();
};

/// What an Object handle stands for. Private to this folder.
struct Node {
    struct Link {
        Word* word = nullptr;
        Node* previous = nullptr;
        Node* next = nullptr;
    };

    void link(Label label);
    void unlink(Label label);
    void relabel(Label label, std::string_view text);

    Object self;  ///< Of generation 0 while the slot is free.
    Object parent;
    std::vector<Object> children;
    std::vector<std::unique_ptr<Component>> components;
    Link labels[2];
    Pose local, world;
    std::uint64_t serial = 0;
    std::uint32_t timesSwitchedOff = 0;  ///< How a sequence tells that its host has been off, however briefly.
    int layer = 0;
    bool on = true, active = false;
    bool worldIsStale = true;  ///< If so, it is stale for all descendants too.
    bool dying = false, persistent = false;
};

}  // namespace engine
