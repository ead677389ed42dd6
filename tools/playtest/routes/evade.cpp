#include "engine/core/boxes.h"
#include "engine/physics/collider.h"
#include "game/interaction/item_table.h"
#include "playtest/body.h"
#include "playtest/crossbow.h"
#include "playtest/escapes.h"
#include "playtest/obstacles/obstacles.h"
#include "playtest/session.h"
#include "playtest/walking.h"
#include "playtest/watchdog.h"

namespace playtest {
namespace {

/// Breaks off the work in hand.
struct Alarm {};

/// Where the player gets in by a button, or, with none, a crawl space that she cannot take the player out of.
struct Refuge {
    Vec3 place;
    std::string_view button;
};
const Refuge refuges[] = {{plan::bed1.inFront(1), "BedButton1"},
                          {plan::bed2.inFront(1), "BedButton2"},
                          {plan::bed3.inFront(1), "BedButton3"},
                          {plan::houseCoffin.inFront(1), "CoffinButton"},
                          {plan::yardCoffin.inFront(1), "CoffinButtonBackyard"},
                          {plan::crawlHole.middle(), {}},
                          {plan::duct.middle(), {}}};

const Refuge* refugeAt(Vec3 place) {
    for (const Refuge& refuge : refuges)
        if (glm::distance(place, refuge.place) < 0.5f) return &refuge;
    return nullptr;
}

bool isByCar() { return options().escape == "car"; }

/// Goes for the way out that `--escape` names with Morvid in the house, as a careful player does: keeps out of her
/// sight and away from the noises that she goes to, runs and hides when she gives chase, and puts her down with the
/// crossbow, to work while she is down and to have it loaded again before she is up.
class Evader {
public:
    /// Plays one game, and tells whether it was won.
    bool play() {
        startGame();
        Watch watch;
        watch_ = &watch;
        avoid(watch.body(), 12);
        stepAroundCreakingBoards();
        session().afterFrame = [this] {
            if (!player()) return;
            watch_->update();
            if (isAlarmed_ && hasControl() && isAlarmed_()) throw Alarm();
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
        if (her().playerHidingInCar && isByCar()) return leaveByCar();
        if (!wayOutOfHiding().empty()) return lieLow();
        if (!hasControl()) return wait(2);
        if (her().playerInHole && (watch_->isChasing() || isThreatenedOutside())) return lieLow();
        if (isArmed() && watch_->isAwake()) return shoot();
        if (watch_->isChasing()) return runAndHide();
        // With nothing to knock her out, a refuge that the player reaches well before her beats being seen.
        if (isThreatened()) return isArmed() ? keepAway() : runAndHide();

        const bool canArm = isArmed() || findTagged("arrow");
        if (canArm && !isArmed() && (watch_->isAwake() || isTimeToArm()) && !isOnTheWayOut()) {
            // While she is up, the crossbow waits where it lies until the way to it is out of her reach.
            if (watch_->isAwake() && isWeaponNearHer()) return keepAway();
            Step step(watch_->isAwake() ? "arm, she is up" : "arm");
            isAlarmed_ = [this] { return watch_->isChasing() || isThreatened(); };
            fetch(Item::crossbow);
            fetch(Item::dart);
        } else if (canArm && isArmed() && isTimeToArm()) {
            Step step("wait for her, armed");
            isAlarmed_ = [this] { return watch_->isAwake() || isThreatened(); };
            wait(1);
        } else {
            isAlarmed_ = [this] {
                return watch_->isChasing() || isThreatened() || (!isArmed() && isTimeToArm() && !isOnTheWayOut());
            };
            isByCar() ? leaveByCar() : leaveByTheDoor();
        }
    }

    const game::EnemyAIMorvid& her() const { return watch_->her(); }
    /// With the last key in hand, going back for the crossbow takes longer than going.
    static bool isOnTheWayOut() { return heldItem() == (isByCar() ? Item::carKey : Item::exitKey); }
    /// Whether she may be up again before the player, going now, has the crossbow loaded.
    bool isTimeToArm() const { return !watch_->isAwake() && watch_->secondsUntilSheWakes() < secondsToArm() + 10; }
    bool isThreatened() const { return !her().playerInHole && isThreatenedOutside(); }
    /// As if the player were not in a crawl space.
    bool isThreatenedOutside() const {
        return her().isRunning() && !her().isKnockedOut() && watch_->isInDanger(feet());
    }
    /// Whether the crossbow or the dart that the player lacks, or the way to it, lies near her or in her sight.
    bool isWeaponNearHer() const {
        Vec3 at = feet();
        for (const Item item : {Item::crossbow, Item::dart}) {
            if (heldItem() == item) continue;
            const Object lying = findTagged(game::kindOf(item).tag);
            if (!lying) continue;
            if (watch_->isInDanger(lying.position())) return true;
            for (const Vec3& point : wayBetween(at, lying.position()))
                if (watch_->isInDanger(point)) return true;
            at = lying.position();
        }
        return false;
    }
    bool isClose() const { return isThreatened() && Watch::apart(feet(), watch_->body().position()) < 8; }

    /// The boards give the player away.
    static void stepAroundCreakingBoards() {
        for (const Component* ear : activeComponents(typeid(game::MorvidHear)))
            if (const auto* boards = ear->object().get<BoxCollider>()) avoid(grown(boards->bounds(), 0.4f));
    }

    /// Seconds before she has the player, at her chasing pace, the way being at least the straight line.
    float secondsUntilSheCatches() const {
        const float speed = std::max(her().morvidsVarSpeed, 1.0f);
        return (glm::distance(feet(), watch_->body().position()) - Watch::catchDistance) / speed;
    }
    /// Standing to shoot is safe while she is too far to catch the player before the dart is in her, or, with
    /// something still in the dart's way, far enough for a run once she is nearer.
    bool isSafeToStandAndShoot() const {
        if (!watch_->isChasing() && !isClose()) return true;
        constexpr float leadForARun = 0.6f, spare = 0.3f;
        return secondsUntilSheCatches() > (hasClearShot(*watch_) ? secondsToShoot(*watch_) + spare : leadForARun);
    }

    /// Goes within reach of her, unless she comes, and shoots when nothing is in the way. When she is too near to
    /// stand and aim, backs away with the crossbow on her if she is giving chase, or gets away if not.
    void shoot() {
        Step step("shoot her");
        if (!hasClearShot(*watch_) && !watch_->isChasing() && !isClose()) {
            isAlarmed_ = [this] { return hasClearShot(*watch_) || watch_->isChasing() || isClose(); };
            walkTo(watch_->body().position(), 5);
            return wait(1);
        }
        if (!isAimed(*watch_) && !isSafeToStandAndShoot()) return watch_->isChasing() ? fallBack() : keepAway();
        isAlarmed_ = [this] { return isArmed() && watch_->isAwake() && !isSafeToStandAndShoot(); };
        if (shootAt(*watch_)) ++knockOuts_;
    }

    /// Backs away from her with the crossbow on her, to shoot as soon as the dart would meet her.
    void fallBack() {
        Step step("fall back");
        KeepInView view([this] { return aimPoint(*watch_); });
        runAndHide([this] { return isAimed(*watch_); });
    }

    /// Goes out of her sight, or at least away from her, and waits there a moment.
    void keepAway() {
        Step step("keep away");
        isAlarmed_ = [this] { return watch_->isChasing(); };
        const Vec3 her = watch_->body().position();
        if (!walkToPlace(feet(), 30, [&](const FloorMap::Place& place) { return !watch_->isInDanger(place.feet, 3); }))
            walkToPlace(feet(), 30, [&](const FloorMap::Place& place) { return Watch::apart(place.feet, her) > 14; });
        wait(3);
    }

    /// Makes for the handiest refuge that the player reaches well before her, thinking again now and then, or else
    /// runs where she is not. Getting in while she looks on is safe only with time to spare before she is there.
    void runAndHide(const Condition& orElse = {}) {
        Step step("run");
        const double until = session().gameSeconds() + 2;
        isAlarmed_ = [until, orElse] { return session().gameSeconds() > until || (orElse && orElse()); };
        const Vec3 from = feet(), her = watch_->body().position();
        const float speed = std::max(this->her().morvidsVarSpeed, 1.0f);
        // How long it takes the player to get there, at a run and by a way somewhat longer than the straight line.
        auto secondsTo = [&](Vec3 place) { return 1.3f * glm::distance(from, place) / 5; };
        const auto canGetThere = [&](Vec3 place, float spare) {
            return Watch::apart(place, her) > Watch::catchDistance + speed * (secondsTo(place) + spare);
        };
        const Refuge* chosen = nullptr;
        const auto isRefuge = [&](const FloorMap::Place& place) {
            chosen = refugeAt(place.feet);
            return chosen && canGetThere(place.feet, chosen->button.empty() ? 1.5f : 3);
        };
        const auto isAwayFromHer = [&](const FloorMap::Place& place) {
            return glm::distance(from, place.feet) > 12 && canGetThere(place.feet, 8 / speed);
        };
        if (!walkToPlace(feet(), 100, isRefuge)) {
            if (!walkToPlace(feet(), 40, isAwayFromHer)) wait(0.2f);
            return;
        }
        if (chosen->button.empty()) return;
        if (this->her().seePlayer && Watch::apart(feet(), watch_->body().position()) < Watch::catchDistance + speed * 3)
            return;
        isAlarmed_ = {};
        press(chosen->button);
        ++timesHidden_;
    }

    /// Stays in until she has gone well away from where she could see the player come out.
    void lieLow() {
        Step step("lie low");
        constexpr float furtherStill = 12;
        waitFor(
            [this] {
                return !player() ||
                       (!watch_->isChasing() && !her().startTimerSearch && !watch_->isInDanger(feet(), furtherStill));
            },
            120);
        if (player() && !wayOutOfHiding().empty()) press(wayOutOfHiding());
    }

    Watch* watch_ = nullptr;
    Condition isAlarmed_;
    int knockOuts_ = 0, timesHidden_ = 0;
};

/// One whole game, in which a lost day is part of the play and a lost game is a lost run.
void evade() {
    expect(options().difficulty != Difficulty::practice, "she hunts, which she does on any difficulty but practice");
    expect(!options().noEnemy, "she is in the house to be evaded, and --enemy off sends her away");
    expect(Evader().play(), "an escape by the " + options().escape);
}

const Route route{"evade", evade};

}  // namespace
}  // namespace playtest
