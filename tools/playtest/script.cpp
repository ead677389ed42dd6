/*
 * Plays a text file as a route. Each line loses its comment, and what is left goes to `playLine`,
 * which finds the verb in a table and hands it the remaining words. The verb reads its own
 * arguments from that one stream, so the order of reading is the order on the line.
 */
#include <fstream>
#include <iomanip>
#include <sstream>

#include "game/interaction/item_table.h"
#include "playtest/reaching.h"
#include "playtest/session.h"

namespace playtest {
namespace {

/// The rest of a line, after its verb.
class Words {
public:
    explicit Words(const std::string& line) : words_(line) {}

    bool atEnd() { return (words_ >> std::ws).eof(); }
    std::string word() {
        std::string text;
        if (!(words_ >> std::quoted(text))) throw Failure("a word is missing");
        return text;
    }
    float number() {
        float value = 0;
        if (!(words_ >> value)) throw Failure("a number is missing");
        return value;
    }
    // `atEnd` comes first because it also skips the spaces, so that `peek` sees the next word. A
    // name that begins with a digit or a minus counts as a number, while ".5" does not.
    bool atNumber() { return !atEnd() && (std::isdigit(words_.peek()) || words_.peek() == '-'); }
    // The braces matter: they read x, y and z from left to right, which the arguments of a plain
    // call would not promise.
    Vec3 point() { return atNumber() ? Vec3{number(), number(), number()} : middleOf(object()); }
    /// By its tag, or else by its name.
    Object object() {
        std::string text = word();
        return findTagged(text) ? tagged(text) : named(text);
    }
    Item item() {
        std::string tag = word();
        if (auto known = game::itemTagged(tag)) return *known;
        throw Failure(fmt::format("no item is tagged \"{}\"", tag));
    }

private:
    std::istringstream words_;
};

using Verb = void (*)(Words&);

// A verb has one word or two, for `playLine` tries no more.
const std::map<std::string, Verb> verbs{
    {"start", [](Words&) { startGame(); }},
    {"walk to", [](Words& w) { w.atNumber() ? walkTo(w.point()) : walkTo(w.point(), 2); }},
    {"look at", [](Words& w) { lookAt(w.point()); }},
    {"approach", [](Words& w) { approach(w.object()); }},
    {"use", [](Words& w) { use(w.object()); }},
    {"open", [](Words& w) { open(w.object()); }},
    {"fetch", [](Words& w) { fetch(w.item()); }},
    {"solve", [](Words& w) { solve(w.word()); }},
    {"drop", [](Words&) { drop(); }},
    {"crouch", [](Words&) { setCrouched(true); }},
    {"stand", [](Words&) { setCrouched(false); }},
    {"press", [](Words& w) { press(w.word()); }},
    {"hold",
     [](Words& w) {
         // Read before the call, since the order in which a call's arguments are evaluated is not
         // fixed.
         std::string button = w.word();
         hold(button, w.number());
     }},
    {"wait", [](Words& w) { wait(w.number()); }},
    {"shot", [](Words& w) { shot(w.word()); }},
    {"expect shown", [](Words& w) { expect(isShown(w.word()), "it shows"); }},
    {"expect hidden", [](Words& w) { expect(!isShown(w.word()), "it does not show"); }},
    {"expect tagged", [](Words& w) { tagged(w.word()); }},
    {"expect holding", [](Words& w) { expect(heldItem() == w.item(), "it is in the hand"); }},
    {"expect scene", [](Words& w) { expect(sceneName() == w.word(), "it is the scene"); }},
    {"expect day", [](Words& w) { expect(float(day()) == w.number(), "it is the day"); }},
};

void playLine(const std::string& line) {
    Words words(line);
    std::string name = words.word();
    // "walk to 1 0 2" finds no verb "walk", so it takes "to" as well. A new verb "walk" would
    // therefore hide "walk to".
    if (!verbs.contains(name) && !words.atEnd()) name += " " + words.word();
    if (!verbs.contains(name)) throw Failure(fmt::format("\"{}\" is not a verb", name));
    verbs.at(name)(words);
    expect(words.atEnd(), "the end of the line");
}

}  // namespace

void playScript(const std::string& path) {
    std::ifstream file(path);
    if (!file || std::filesystem::is_directory(path))
        throw Failure(fmt::format("\"{}\" is neither a route nor a script that can be read", path));
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Cuts at the first "#", even one inside quotes; without one, `find` gives npos and the
        // whole line stays.
        line = line.substr(0, line.find('#'));
        if (Words(line).atEnd()) continue;
        Step step(fmt::format("{}:{}: {}", path, number, line));
        playLine(line);
    }
}

}  // namespace playtest
