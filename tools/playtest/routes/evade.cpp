#include "engine/physics/raycast.h"
#include "engine/physics/rigid_body.h"
#include "engine/core/boxes.h"
#include "engine/physics/collider.h"
#include "engine/navigation/nav_agent.h"
#include "game/enemies/morvid.h"
#include "game/enemies/noise_marker.h"
#include "game/enemies/senses.h"
#include "game/flow/respawn.h"
#include "game/interaction/item_table.h"
#include "game/interaction/weapons.h"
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

/// Goes for the way out that `--escape` names with Morvid in the house: keeps away from her, runs and hides when she
/// gives chase, and puts her down with the crossbow while there are darts.
class Evader {
public:
    /// Plays one game, and tells whether it was won.
    bool play() {
        startGame();
        morvid_ = named("MorvidParent");
        eye_ = Ref<game::EnemyEye>(*named("MorvidEyes").get<game::EnemyEye>());
        avoid(morvid_, 12);
        stepAroundCreakingBoards();
        session().afterFrame = [this] {
            if (!morvid_) return;
            if (morvid_->isKnockedOut() != wasKnockedOut_ && (wasKnockedOut_ = morvid_->isKnockedOut()))
                knockedOutAt_ = session().gameSeconds();
            if (!session().steps.empty() && session().steps.front() != "keep away" && session().steps.front() != "run")
                lastWork_ = session().steps.front();
            if (options().verbose && player() && isChased() != wasChased_) {
                wasChased_ = isChased();
                fmt::print("DBG chase {} at {:.1f} apart {:.1f} doing {}\n", wasChased_, session().gameSeconds(),
                           apart(feet(), morvid_.position()), lastWork_);
            }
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
        if (morvid_->playerInHole && (isChased() || isThreatenedOutside())) return lieLow();
        if (isArmed() && isAwake()) return shoot();
        if (isChased()) return runAndHide();
        if (isThreatened()) return keepAway();

        isAlarmed_ = [this] { return isChased() || isThreatened() || (!isArmed() && isTimeToArm()); };
        const bool canArm = findTagged("arrow") || isArmed();
        if (canArm && !isArmed() && (isAwake() || isTimeToArm())) {
            Step step("arm");
            isAlarmed_ = [this] { return isChased() || isThreatened(); };
            fetch(Item::crossbow);
            fetch(Item::dart);
        } else if (canArm && isArmed() && isTimeToArm()) {
            Step step("wait for her, armed");
            isAlarmed_ = [this] { return isAwake() || isChased() || isThreatened(); };
            wait(1);
        } else {
            isByCar() ? leaveByCar() : leaveByTheDoor();
        }
    }

    bool isAwake() const { return morvid_->isRunning() && !morvid_->isKnockedOut(); }
    /// Whether she may be up again before the player, going now, has the crossbow loaded.
    bool isTimeToArm() const { return !isAwake() && secondsUntilSheWakes() < secondsToArm() + 10; }
    /// Her ragdoll lies, fades, and then her return is counted down.
    float secondsUntilSheWakes() const {
        const auto& restart = *findComponent<game::morvidRestart>();
        if (restart.startTimer || restart.startTimer2) return restart.timerCount;
        constexpr float lyingAndFading = 3 + 25 + 5;
        constexpr float afterTheFade[] = {30, 90, 0, 0, 0};
        const float lying = std::max(0.0f, lyingAndFading - float(session().gameSeconds() - knockedOutAt_));
        return lying + afterTheFade[int(options().difficulty)];
    }
    /// At a run, by ways somewhat longer than the straight lines; once the crossbow is put down, a while.
    float secondsToArm() const {
        if (isArmed()) return 15;
        Vec3 at = feet();
        float way = 0;
        for (const Item item : {Item::crossbow, Item::dart}) {
            if (heldItem() == item) continue;
            const Object lying = findTagged(game::kindOf(item).tag);
            if (!lying) return 0;
            way += glm::distance(at, lying.position());
            at = lying.position();
        }
        return 1.5f * way / 5 + 4;
    }

    static bool isByCar() { return options().escape == "car"; }
    bool isArmed() const { return heldItem() == Item::crossbow && isShown("ShootArrowButton"); }
    bool isChased() const { return morvid_->morvidIsFollow && !morvid_->isKnockedOut(); }
    /// She is close, or could see the player from where she is if she turned, or nearly.
    bool isThreatened() const { return !morvid_->playerInHole && isThreatenedOutside(); }
    bool isThreatenedOutside() const {
        if (!morvid_->isRunning() || morvid_->isKnockedOut()) return false;
        return isInDanger(feet(), 0);
    }
    /// Near her, or where she could see, now or from the noise that she is on her way to.
    bool isInDanger(Vec3 standing, float margin) const {
        if (apart(standing, morvid_.position()) < nearness + margin || couldSee(standing, wariness + margin)) return true;
        const auto noise = noiseHeard();
        return noise && (apart(standing, *noise) < nearness + margin ||
                         couldSee(standing, wariness + margin, *noise + (eye_.position() - morvid_.position())));
    }
    /// Where she is going to listen and look about.
    std::optional<Vec3> noiseHeard() const {
        if (!morvid_->morvidHearObject) return {};
        const Object marker = findNamed(game::marker::newest);
        return marker ? std::optional(marker.position()) : std::nullopt;
    }
    bool isClose() const {
        return morvid_->isRunning() && !morvid_->isKnockedOut() && !morvid_->playerInHole &&
               apart(feet(), morvid_.position()) < 8;
    }
    /// Whether nothing stands between her eye and a player standing there, within her sight and `margin` more.
    bool couldSee(Vec3 standing, float margin) const { return couldSee(standing, margin, eye_.position()); }
    bool couldSee(Vec3 standing, float margin, Vec3 from) const {
        const Vec3 head = standing + (player().position() - feet());
        if (glm::distance(head, from) > std::sqrt(eye_->seeRange) + margin) return false;
        const auto hit = linecast(from, head, eye_->layerMask);
        return !hit || hit->name() == player().name();
    }
    void stepAroundCreakingBoards() {
        for (const Component* ear : activeComponents(typeid(game::MorvidHear)))
            if (const auto* boards = ear->object().get<BoxCollider>()) avoid(grown(boards->bounds(), 0.4f));
    }
    static float apart(Vec3 a, Vec3 b) { return glm::length((a - b) * Vec3(1, 3, 1)); }
    Vec3 herChest() const { return morvid_.position() + axis::up * 2.4f; }
    /// Where the dart meets her chest, for the way she walks and the way it drops.
    Vec3 aim() const {
        constexpr float dartSpeed = 30;
        const float flight = glm::distance(eye().position(), herChest()) / dartSpeed;
        const Vec3 walking = morvid_.get<NavAgent>()->velocity();
        return herChest() + walking * flight - gravity() * (flight * flight / 2);
    }
    /// She is in reach and in view, and nothing is in the dart's way either: it leaves the crossbow, not the eye.
    bool hasClearShot() const {
        auto hit = raycast(eye().position(), herChest() - eye().position(), 11, viewMask);
        if (!hit || !hit->hasTag("morvid")) return false;
        const Vec3 from = findComponent<game::ShootArrow>()->bulletSpawn.position(), to = herChest();
        const Vec3 side = glm::normalize(glm::cross(to - from, axis::up)) * 0.2f;
        for (const Vec3& offset : {Vec3(0), side, -side, axis::up * 0.2f}) {
            const auto inTheWay = linecast(from + offset, to + offset);
            if (inTheWay && !inTheWay->hasTag("morvid") && inTheWay->distance < glm::distance(from, to) - 0.6f)
                return false;
        }
        return true;
    }

    void shoot() {
        Step step("shoot her");
        if (!hasClearShot() && !isChased() && !isClose()) {
            isAlarmed_ = [this] { return hasClearShot() || isChased() || isClose(); };
            walkTo(morvid_.position(), 5);
            return wait(1);
        }
        LookThumb thumb;
        if (!waitFor([&] { return thumb.turnTowards(aim() - eye().position()) < 1.5f && hasClearShot(); }, 6)) return;
        const float dist = glm::distance(eye().position(), herChest());
        const float vel = glm::length(morvid_.get<NavAgent>()->velocity());
        shot("aim");
        press("ShootArrowButton");
        frames(3);
        shot("fired");
        const bool hit = waitFor([this] { return morvid_->isKnockedOut(); }, 1.5f);
        if (options().verbose) fmt::print("DBG shot dist {:.1f} vel {:.1f} hit {} chased {} me {} her {}\n", dist, vel, hit, isChased(), describe(eye().position()), describe(morvid_.position()));
        if (!hit) shot("missed");
        if (!hit) return;

        ++knockOuts_;
    }

    /// Gets into a refuge close at hand before she comes into sight. False if there is none.
    bool hideNearby() {
        Step step("hide nearby");
        isAlarmed_ = [this] { return isChased(); };
        const Vec3 her = morvid_.position();
        const Refuge* chosen = nullptr;
        const bool arrived = walkToPlace(feet(), 14, [&](const FloorMap::Place& place) {
            chosen = refugeAt(place.feet);
            return chosen && apart(place.feet, her) > 8;
        });
        if (!arrived) return false;
        isAlarmed_ = {};
        if (!chosen->button.empty()) press(chosen->button), ++timesHidden_;
        return true;
    }
    static const Refuge* refugeAt(Vec3 place) {
        for (const Refuge& refuge : refuges)
            if (glm::distance(place, refuge.place) < 0.5f) return &refuge;
        return nullptr;
    }

    /// Goes out of her sight, or at least away from her, and waits there a moment.
    void keepAway() {
        Step step("keep away");
        isAlarmed_ = [this] { return isChased(); };
        const Vec3 her = morvid_.position();
        const bool hidden = walkToPlace(feet(), 30, [&](const FloorMap::Place& place) {
            return !isInDanger(place.feet, 3);
        });
        if (!hidden) walkToPlace(feet(), 30, [&](const FloorMap::Place& place) { return apart(place.feet, her) > 14; });
        wait(3);
    }

    /// Makes for the handiest refuge that the player reaches well before her, thinking again now and then, or else
    /// runs where she is not. Getting in while she looks on is safe only with time to spare before she is there.
    void runAndHide() {
        Step step("run");
        const double until = session().gameSeconds() + 2;
        isAlarmed_ = [until] { return session().gameSeconds() > until; };
        const Vec3 from = feet(), her = morvid_.position();
        const float speed = std::max(morvid_->morvidsVarSpeed, 1.0f);
        // How long it takes the player to get there, at a run and by a way somewhat longer than the straight line.
        auto secondsTo = [&](Vec3 place) { return 1.3f * glm::distance(from, place) / 5; };
        const Refuge* chosen = nullptr;
        auto isRefuge = [&](const FloorMap::Place& place) {
            chosen = std::find_if(std::begin(refuges), std::end(refuges), [&](const Refuge& refuge) {
                return glm::distance(place.feet, refuge.place) < 0.5f;
            });
            if (chosen == std::end(refuges)) return false;
            const float spare = chosen->button.empty() ? 1.5f : 3;
            return apart(place.feet, her) > catchDistance + speed * (secondsTo(place.feet) + spare);
        };
        auto isAwayFromHer = [&](const FloorMap::Place& place) {
            return glm::distance(from, place.feet) > 12 &&
                   apart(place.feet, her) > catchDistance + speed * secondsTo(place.feet) + 8;
        };
        if (options().verbose)
            fmt::print("DBG run: her {:.1f} sees {} speed {:.1f} at {} her at {}\n", apart(from, her), morvid_->seePlayer,
                       glm::length(morvid_.get<NavAgent>()->velocity()), describe(from), describe(her));
        if (!walkToPlace(feet(), 100, isRefuge)) {
            if (options().verbose) fmt::print("DBG flee\n");
            walkToPlace(feet(), 40, isAwayFromHer) || (wait(0.2f), true);
            return;
        }
        if (chosen->button.empty()) return;
        if (morvid_->seePlayer && apart(feet(), morvid_.position()) < catchDistance + speed * 3) return;
        isAlarmed_ = {};
        press(chosen->button);
        ++timesHidden_;
    }

    /// Stays in until she has gone from where she could see the player come out.
    void lieLow() {
        Step step("lie low");
        waitFor(
            [this] {
                return !player() || (!isChased() && !morvid_->startTimerSearch && !isInDanger(feet(), comeOutMargin));
            },
            120);
        if (!wayOutOfHiding().empty() && player()) press(wayOutOfHiding());
    }

    /// How much further than she sees the player keeps out of her sight.
    static constexpr float wariness = 6;
    /// Nearer than this, she may come round a corner at any moment.
    static constexpr float nearness = 16;
    /// How much further away she must be before the player comes out of hiding.
    static constexpr float comeOutMargin = 12;
    /// She takes the player from this near, or a little nearer.
    static constexpr float catchDistance = 4.5f;

    Ref<game::EnemyAIMorvid> morvid_;
    Ref<game::EnemyEye> eye_;
    bool wasChased_ = false, wasKnockedOut_ = false;
    double knockedOutAt_ = 0;
    std::string lastWork_;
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
