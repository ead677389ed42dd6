#include "engine/physics/raycast.h"
#include "game/enemies/morvid.h"
#include "game/interaction/pick_up.h"
#include "playtest/body.h"
#include "playtest/escapes.h"
#include "playtest/obstacles/obstacles.h"
#include "playtest/session.h"
#include "playtest/walking.h"
#include "playtest/watchdog.h"

namespace playtest {
namespace {

/// Breaks off the work in hand.
struct Alarm {};

struct Refuge {
    plan::Spot spot;
    std::string_view button;
};
constexpr Refuge refuges[] = {{plan::bed1, "BedButton1"},
                              {plan::bed2, "BedButton2"},
                              {plan::bed3, "BedButton3"},
                              {plan::houseCoffin, "CoffinButton"},
                              {plan::yardCoffin, "CoffinButtonBackyard"}};

/// Goes for the way out that `--escape` names with Morvid in the house: keeps away from her, runs and hides when she
/// gives chase, and puts her down with the crossbow while there are darts.
class Evader {
public:
    /// Plays one game, and tells whether it was won.
    bool play() {
        startGame();
        morvid_ = named("MorvidParent");
        avoid(morvid_, 7);
        session().afterFrame = [this] {
            if (isAlarmed_ && player() && hasControl() && isAlarmed_()) throw Alarm();
        };
        for (int turn = 0; player() && session().ending().empty(); ++turn) {
            expect(turn < 2000, "the game comes to an end");
            try {
                isAlarmed_ = {};
                takeTurn();
            } catch (const Alarm&) {
            } catch (const Failure& failure) {
                isAlarmed_ = {};
                if (options().verbose) fmt::print("{}\n", failure.what());
                wait(1);
            }
        }
        session().afterFrame = {};
        session().figures["knock_outs"] = std::to_string(knockOuts_);
        session().figures["times_hidden"] = std::to_string(timesHidden_);
        const bool won = session().ending().starts_with("escaped");
        waitForMenu();
        return won;
    }

private:
    void takeTurn() {
        if (escapeTrap()) return;
        if (morvid_->playerHidingInCar && isByCar()) return leaveByCar();
        if (!wayOutOfHiding().empty()) return lieLow();
        if (!hasControl()) return wait(2);
        if (isArmed() && !morvid_->isKnockedOut() && morvid_->isRunning()) return shoot();
        if (isChased()) return runAndHide();
        if (isTooNear()) return keepAway();

        isAlarmed_ = [this] { return isChased() || isTooNear(); };
        if (!morvid_->isKnockedOut() && findTagged("arrow")) {
            fetch(Item::crossbow);
            fetch(Item::dart);
        } else {
            isByCar() ? leaveByCar() : leaveByTheDoor();
        }
    }

    static bool isByCar() { return options().escape == "car"; }
    bool isArmed() const { return player().get<game::pickUp>()->haveArrow; }
    bool isChased() const { return morvid_->morvidIsFollow && !morvid_->isKnockedOut(); }
    bool isTooNear() const {
        return morvid_->isRunning() && !morvid_->isKnockedOut() && !morvid_->playerInHole &&
               apart(feet(), morvid_.position()) < 8;
    }
    static float apart(Vec3 a, Vec3 b) { return glm::length((a - b) * Vec3(1, 3, 1)); }
    Vec3 herChest() const { return morvid_.position() + axis::up * 2.4f; }
    bool hasClearShot() const {
        auto hit = raycast(eye().position(), herChest() - eye().position(), 11, viewMask);
        return hit && hit->hasTag("morvid");
    }

    void shoot() {
        Step step("shoot her");
        if (!hasClearShot() && !isChased() && !isTooNear()) {
            isAlarmed_ = [this] { return hasClearShot() || isChased() || isTooNear(); };
            walkTo(morvid_.position(), 5);
            return wait(1);
        }
        LookThumb thumb;
        if (!waitFor([&] { return thumb.turnTowards(herChest() - eye().position()) < 2 && hasClearShot(); }, 6)) return;
        press("ShootArrowButton");
        if (!waitFor([this] { return morvid_->isKnockedOut(); }, 0.6f)) return;

        ++knockOuts_;
    }

    void keepAway() {
        Step step("keep away");
        isAlarmed_ = [this] { return isChased(); };
        const Vec3 her = morvid_.position();
        walkToPlace(feet(), 30, [&](const FloorMap::Place& place) { return apart(place.feet, her) > 14; });
        wait(3);
    }

    /// Makes for the handiest refuge away from her, thinking again now and then, and gets in only unseen.
    void runAndHide() {
        Step step("run");
        const double until = session().gameSeconds() + 2;
        isAlarmed_ = [until] { return session().gameSeconds() > until; };
        const Refuge* chosen = nullptr;
        auto isRefuge = [&](const FloorMap::Place& place) {
            chosen = std::find_if(std::begin(refuges), std::end(refuges), [&](const Refuge& refuge) {
                return glm::distance(place.feet, refuge.spot.inFront(1)) < 0.5f;
            });
            return chosen != std::end(refuges) && apart(place.feet, morvid_.position()) > (morvid_->seePlayer ? 20 : 6);
        };
        if (!walkToPlace(feet(), 100, isRefuge)) return wait(0.2f);
        if (morvid_->seePlayer) return;
        isAlarmed_ = {};
        press(chosen->button);
        ++timesHidden_;
    }

    void lieLow() {
        Step step("lie low");
        waitFor([this] { return !player() || (!isChased() && apart(feet(), morvid_.position()) > 14); }, 60);
        if (!wayOutOfHiding().empty()) press(wayOutOfHiding());
    }

    Ref<game::EnemyAIMorvid> morvid_;
    Condition isAlarmed_;

    int knockOuts_ = 0, timesHidden_ = 0;
};

/// One whole game, in which a lost day is part of the play and a lost game is a lost run.
void evade() {
    expect(options().difficulty != Difficulty::practice, "she hunts, which she does on any difficulty but practice");
    expect(Evader().play(), "an escape by the " + options().escape);
}

const Route route{"evade", evade};

}  // namespace
}  // namespace playtest
