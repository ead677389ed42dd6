#include "engine/navigation/nav_agent.h"
#include "engine/render/lighting.h"
#include "engine/ui/dropdown.h"
#include "game/flow/exit_door.h"
#include "game/frontend/options.h"
#include "game/player/sensitivity.h"
#include "playtest/encounters.h"
#include "playtest/session.h"

namespace playtest {
namespace {

void waitForTitle() {
    waitUntil([] { return isShown("Help"); }, 2, "the title");
    wait(0.6f);
}

void answerConsent() {
    Step step("consent");
    frames(2);
    shot("consent");
    press("Refuse");
    waitForTitle();
    relaunch();
    press("Accept");
    relaunch();
    waitForTitle();
    expect(!isShown("Accept"), "consent is not asked for again");
    press("Privacy");
    press("Accept");
    waitForTitle();
    expect(!isShown("More games"), "a link that is not configured has no button");
    shot("title");
}

void readHelp() {
    Step step("help");
    press("Help");
    expect(!isShown("Play") && !isShown("Privacy"), "the title has made way");
    shot("help");
    press("Close");
    waitForTitle();
}

void chooseDifficulty(std::string_view entry) {
    const Ref<Dropdown> list = findComponent<Dropdown>();
    tap(list->screenRect().center());
    shot("difficulties");
    tap(list->entryRect(int(std::find(list->entries.begin(), list->entries.end(), entry) - list->entries.begin()))
            .center());
}

void changeEveryOption() {
    Step step("options");
    press("Play");
    chooseDifficulty("Extreme");
    shot("extreme");
    chooseDifficulty("Hard");
    for (std::string_view option : {"Music", "Fog", "Extra locks"}) press(option);
    press("Back");
    waitForTitle();

    relaunch();
    waitForTitle();
    press("Play");
    shot("options");
    expect(findComponent<Dropdown>()->selected() == 1, "the difficulty is still hard");
    expect(!findComponent<game::ClickOnOffMusic>()->musicOnOff && findComponent<game::FogOnOff>()->fogOnOff &&
               findComponent<game::LocksOnOff>()->twoLocksOnOff,
           "the other options are still changed");
}

void findOptionsInEffect() {
    Step step("options in the house");
    press("Continue");
    wait(3.5f);
    shot("day");
    waitForControl();
    waitUntil([] { return isShown("OptionButton"); }, 5, "all the controls");
    frames(2);
    shot("house");
    expect(findComponent<game::EnemyAIMorvid>()->morvidsVarSpeed == 5, "she has the speed of hard");
    expect(fog().on, "there is fog");
    expect(!named("Music").isOn(), "there is no music");
    expect(findComponent<game::CheckExitDoor>()->extraLockExtreme.isActive(), "the extra lock is on the door");
}

/// Where she is bound, and whether a noise calls her there.
struct Errand {
    Object target;
    Vec3 destination;
    bool hasHeard = false;
    bool operator==(const Errand&) const = default;
};
Errand errand() { return {her().target, her().navComponent->destination(), her().morvidHearObject}; }

/// She is walking, some way from where she is bound, when play stops; she stands still, and walks on after, bound
/// where she was. That is read in the frame in which play goes on again, before she has taken a step of her own.
void pauseAndResume(const std::function<void()>& meanwhile = [] {}) {
    const Object morvid = named("MorvidParent");
    const auto isWalking = [&] {
        return her().navComponent->isMoving() && her().target &&
               glm::distance(morvid.position(), her().target.position()) > 2;
    };
    waitUntil(isWalking, 60, "she walks");
    press("OptionButton");
    const Vec3 stoodAt = morvid.position();
    const Errand before = errand();
    meanwhile();
    wait(3);
    expect(morvid.position() == stoodAt && !isShown("Joystick"), "the pause stops her");
    std::optional<Errand> after;
    session().onlooker = [&] {
        if (!after && timeScale() == 1) after = errand();
    };
    press("Resume");
    session().onlooker = {};
    expect(timeScale() == 1 && isShown("OptionButton"), "play goes on");
    expect(after == before, "she is bound where she was before the pause");
    waitUntil([&] { return glm::distance(morvid.position(), stoodAt) > 0.3f; }, 1, "she walks on");
}

float turnOfASwipe() {
    const float before = player().angles().y;
    swipe(options().size * Vec2(0.5f, 0.6f), options().size * Vec2(0.55f, 0.6f), 0.3f);
    return deltaAngle(before, player().angles().y);
}

void changeSensitivity() {
    Step step("sensitivity");
    const float slowTurn = turnOfASwipe();
    pauseAndResume([] {
        swipe(options().size * Vec2(0.42f, 0.475f), options().size * Vec2(0.5f, 0.475f), 0.3f);
        shot("pause");
    });
    const int stored = settings().get(game::key::sensitivity);
    expect(stored > 290 && stored < 330, "the sensitivity is stored");
    expect(std::abs(turnOfASwipe() / slowTurn - float(stored) / 150) < 0.05f, "a swipe turns that much further");
}

void pauseWhileHidden() {
    Step step("pause while hidden");
    walkTo(scenes::plan::bed1.inFront(1.2f));
    press("BedButton1");
    pauseAndResume();
    shot("hidden");
    expect(!isShown("Joystick") && !player().isActive(), "the player is still hidden");
    press("BedButton1");
    waitForControl(1);
}

/// The trap calls her, and play stops on her way, which is to the trap unless her patrol's clock has sent her on
/// already: after 80 s without a chase she takes another waypoint, and the trap's call does not wind that clock back.
/// After the pause she walks on, bound where she was. Whether she takes the player is her affair; if she goes on, the
/// player opens the trap.
void pauseWhileTrapped() {
    Step step("pause while trapped");
    keepHerOut();
    const auto trap = haveHerSetATrap();
    letHerIn();
    stepIn(trap);
    pauseAndResume();
    expect(!isShown("Joystick") && !isShown("PlayerHukarSigButton"), "the player is still held");
    waitUntil([] { return her().playerGetCaught || isCalm(); }, 90, "she takes the player, or goes on");
    if (her().playerGetCaught) return sleepItOff();
    lookAt(trap.position());
    hold("TrapButton", 3, [&] { return !trap; });
    waitForControl(1);
}

void menu() {
    answerConsent();
    readHelp();
    changeEveryOption();
    findOptionsInEffect();
    changeSensitivity();
    pauseWhileHidden();
    pauseWhileTrapped();
}

const Route route{"menu", menu};

}  // namespace
}  // namespace playtest
