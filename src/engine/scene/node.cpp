/*
 * Keeps one Word for each distinct text and threads the active objects that bear it onto its
 * chains, one for names and one for tags. Finding objects by label can then follow a chain. Words
 * are not removed, so pointers to them stay good.
 */
#include "engine/scene/node.h"

#include <unordered_map>

namespace engine {

namespace {

/// The keys point into the words that they map to.
auto& words() {
    static std::unordered_map<std::string_view, std::unique_ptr<Word>> table;
    return table;
}

}  // namespace

std::size_t Word::count() { return words().size(); }

Word* Word::find(std::string_view text) {
    const auto found = words().find(text);
    return found == words().end() ? nullptr : found->second.get();
}

Word& Word::intern(std::string_view text) {
    if (Word* known = find(text)) return *known;
    auto word = std::make_unique<Word>();
    word->text = text;
    // The key must view the word's own text, as the caller's may be gone later. The word is on the
    // heap, so moving its pointer leaves the text in place.
    const std::string_view key = word->text;
    return *words().emplace(key, std::move(word)).first->second;
}

// Appends at the tail, so a chain runs in the order in which its objects were linked.
void Node::link(Label label) {
    Link& own = labels[label];
    own.previous = std::exchange(own.word->last[label], this);
    own.next = nullptr;
    (own.previous ? own.previous->labels[label].next : own.word->first[label]) = this;
}

void Node::unlink(Label label) {
    const Link& own = labels[label];
    (own.previous ? own.previous->labels[label].next : own.word->first[label]) = own.next;
    (own.next ? own.next->labels[label].previous : own.word->last[label]) = own.previous;
}

void Node::relabel(Label label, std::string_view text) {
    if (labels[label].word->text == text) return;
    // Unlinking reads the old word's ends, so it must come before the word is replaced.
    if (active) unlink(label);
    labels[label].word = &Word::intern(text);
    if (active) link(label);
}

}  // namespace engine
