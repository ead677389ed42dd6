/*
 * Plays the routes that make up the album's scenes. Some are just played, while for the capture
 * and the escapes a Cameraman watches as well, through the session's onlooker, and adds pictures
 * of wake-ups and endings. One Cameraman serves all the filmed routes, so a wake-up filmed in one
 * is not filmed again in the next.
 */
#include <set>

#include "engine/animation/animator.h"
#include "playtest/album/album.h"
#include "playtest/session.h"

namespace playtest::album {
namespace {

/// A route takes its own pictures.
void play(const std::string& route, Difficulty difficulty, bool enemy) {
    Step step("play " + route);
    options().difficulty = difficulty;
    options().enemy = enemy;
    session().launchAfresh();
    routes().at(route)();
}

/// Plays a route and adds a picture every few seconds of its wake-ups and its ending.
/// Each of the three wake-ups is filmed on one morning only.
class Cameraman {
public:
    void film(const std::string& route, Difficulty difficulty, bool enemy) {
        title_ = route + (difficulty == Difficulty::practice ? " in practice" : "");
        session().onlooker = [this] { watch(); };
        play(route, difficulty, enemy);
        session().onlooker = {};
    }

private:
    static constexpr double secondsApart = 2.5, secondsBetweenTries = 0.5;

    static std::string wakeUpInProgress() {
        if (const Ref<Animator> sleeper = findNamed("PlayerInBed"))
            for (int i = 1; const char* clip : {"PlayerInBed", "PlayerInBed2", "PlayerInBed3"}) {
                if (sleeper->isPlaying(clip)) return fmt::format("wake-up {}", i);
                ++i;
            }
        return {};
    }

    static bool isEnding() { return sceneName() != "Menu" && (day() > 5 || !session().ending().empty()); }

    void watch() {
        const double now = session().gameSeconds();
        const std::string wakeUp = wakeUpInProgress();
        // A change of clip puts the one that has just ended into filmed_, so a later morning with
        // the same clip is passed over. The clip now playing is not in the set yet and goes on
        // being filmed.
        if (wakeUp != wakeUp_) filmed_.insert(std::exchange(wakeUp_, wakeUp));
        const bool worthFilming = findNamed("PlayerInBed") ? !wakeUp.empty() && !filmed_.contains(wakeUp) : isEnding();
        // Pushes the due time ahead while there is nothing to film, so the first picture comes
        // 1.25 s into a scene. After that they are 2.5 s apart, or 0.5 s after a try that took
        // none.
        if (!worthFilming) due_ = now + secondsApart / 2;
        if (now < due_) return;
        const bool taken = session().shotUnlessDark(wakeUp.empty() ? title_ : wakeUp);
        due_ = now + (taken ? secondsApart : secondsBetweenTries);
    }

    std::string title_, wakeUp_;
    std::set<std::string> filmed_;
    double due_ = 0;
};

}  // namespace

void scenes() {
    for (const char* route : {"menu", "hiding", "fall", "knockouts", "spider"}) play(route, Difficulty::normal, true);
    Cameraman cameraman;
    cameraman.film("caught", Difficulty::normal, true);
    for (const char* escape : {"door", "teddy", "car"}) {
        cameraman.film(escape, Difficulty::normal, false);
        cameraman.film(escape, Difficulty::practice, true);
    }
}

namespace {
const Route route{"tour-scenes", scenes};
}  // namespace

}  // namespace playtest::album
