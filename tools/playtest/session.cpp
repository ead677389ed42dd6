#include "playtest/session.h"

#include <thread>

#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/enemies/morvid.h"
#include "game/enemies/senses.h"
#include "game/flow/day_cycle.h"
#include "navigation_baker/navigation_baker.h"
#include "playtest/floor_map.h"
#include "playtest/pictures.h"
#include "playtest/profiler.h"
#include "scenes/scenes.h"

namespace playtest {
namespace {

Session* current = nullptr;

std::map<std::string, std::function<void()>>& knownRoutes() {
    static std::map<std::string, std::function<void()>> known;
    return known;
}

/// Not done by touch: `--enemy off` sends her far away before she first walks, and keeps her there. She stays switched
/// on, because much of the house looks her up by name.
void sendMorvidAway(Object morvid) {
    const Vec3 exile{0, 0, 600};
    if (morvid.position() != exile) morvid.moveTo(at(exile));
    Ref<game::EnemyAIMorvid>(morvid)->setEnabled(false);
    Ref<NavAgent>(morvid)->setEnabled(false);
}

}  // namespace

Options& options() {
    static Options chosen;
    return chosen;
}

Route::Route(std::string name, std::function<void()> play) { knownRoutes().emplace(std::move(name), std::move(play)); }
const std::map<std::string, std::function<void()>>& routes() { return knownRoutes(); }

Session& session() { return *current; }

Session::Session()
    : log_([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::error) errors_.emplace_back(line);
          if (level != LogLevel::trace) fmt::print(stderr, "[{:.2f}] {}\n", gameSeconds_, line);
      }) {
    current = this;
    tools::installNavigationBaker();
    if (!options().shots.empty() || options().profile) pictures_ = std::make_unique<Pictures>();
    if (options().profile) profiler_ = std::make_unique<Profiler>(*pictures_);
    if (options().sound) {
        sound_ = SoundOutput::openDevice();
        soundStart_ = std::chrono::steady_clock::now();
    }
}

Session::~Session() = default;

void Session::launch() {
    world_.reset();
    world_ = std::make_unique<World>(options().seed);
    settings().open(storedSettings_, [this](const std::string& text) { return storedSettings_ = text, true; });
    input().setScreen(options().size);
    player_ = {};
    scenes::addScenes(*world_);
    world_->load(scenes::names[0]);
}

void Session::launchAfresh() {
    storedSettings_.clear();
    gamesStarted_ = 0;
    floorMap() = {};
    afterFrame = {};
    launch();
}

void Session::frame() {
    const auto simulate = [this] { world_->frame(1 / options().fps); };
    profiler_ ? profiler_->measure(simulate) : simulate();
    gameSeconds_ += 1.0 / options().fps;
    // The device plays as the clock goes, so the game must keep to it too.
    if (sound_) std::this_thread::sleep_until(soundStart_ + std::chrono::duration<double>(gameSeconds_));
    watchScenes();
    watchMorvid();
    if (onlooker) onlooker();

    if (!afterFrame || std::exchange(inAfterFrame_, true)) return;
    std::unique_ptr<bool, void (*)(bool*)> reset(&inAfterFrame_, [](bool* flag) { *flag = false; });
    afterFrame();
}

void Session::watchScenes() {
    if (sceneName() == "EndScene") ending_ = "escaped by the door";
    if (sceneName() != "Scene") {
        if (gamesStarted_ > 0 && ending_.empty()) ending_ = day_ > 5 ? "game over" : "left";
        return;
    }
    if (!player_) {
        player_ = named("Player");
        ++gamesStarted_;
        ending_.clear();
    }
    if (auto cycle = findComponent<game::startNewDay>()) day_ = int(cycle->daysCounter);
    if (findNamed("EscapeCam") || findNamed("EscapeCamNoMorvid")) ending_ = "escaped by car";
}

bool Session::isMorvidAway() const { return !options().enemy || options().noEnemy; }

void Session::holdMorvid(bool held) {
    if (options().noEnemy) throw Failure("this route meets Morvid, and --enemy off keeps her away");
    if (isMorvidAway()) throw Failure("she is away for the whole game, and no route holds her or lets her go");
    holdingMorvid_ = held;
    // At once: the next frame would still be hers to play.
    watchMorvid();
}

// Holding her takes her out of play wherever she stands, as if she were not in the house: her mind, her legs, her
// senses, her volumes of touch and her solid body, so that she neither sees the player nor stands in the way. Letting
// go gives all of it back, and her mind if the game has it on: it turns her on each morning, and off for the night.
void Session::watchMorvid() {
    const Object morvid = findNamed("MorvidParent");
    if (morvid != morvid_) {
        morvid_ = morvid;
        isAway_ = isMorvidAway();
        isHeld_ = false;
    }
    if (!morvid) return;
    if (isAway_ != isMorvidAway())
        throw Failure(isAway_ ? "she is away for the whole game, and no route brings her back"
                              : "she can be sent away only before the game; a route holds her with keepHerOut()");
    if (isAway_) return sendMorvidAway(morvid);

    const Ref<game::EnemyAIMorvid> mind = morvid;
    // Her body is switched off while she is knocked out, so its parts are looked up by name. Her two volumes of touch
    // are switched off rather than what listens to them, for their news reaches a switched-off mind too.
    const std::array<Component*, 5> body{morvid.get<NavAgent>(), morvid.descendant("MorvidEyes").get<game::EnemyEye>(),
                                         morvid.get<Collider>(), morvid.descendant("MorvidTouch").get<Collider>(),
                                         morvid.descendant("MorvidCollider").get<Collider>()};
    if (holdingMorvid_) {
        if (!isHeld_ && mind->playerGetCaught && !mind->playerFallDeath)
            throw Failure("she has begun to take the player, and a hold cannot call that off");
        if (!std::exchange(isHeld_, true) || day_ != heldOnDay_) gameHasHerOn_ = mind->isEnabled();
        heldOnDay_ = day_;
        if (mind->isEnabled()) gameHasHerOn_ = true;
        mind->setEnabled(false);
        for (Component* part : body) part->setEnabled(false);
    } else if (std::exchange(isHeld_, false)) {
        for (Component* part : body) part->setEnabled(true);
        mind->setEnabled(gameHasHerOn_);
    }
}

void Session::shot(std::string_view name) {
    if (!options().shots.empty()) pictures_->take(name);
}

bool Session::shotUnlessDark(std::string_view name) {
    return options().shots.empty() || pictures_->takeUnlessDark(name);
}

void Session::closeProfile() {
    if (profiler_) figures.merge(profiler_->report());
}

Step::Step(std::string what) {
    if (options().verbose)
        fmt::print("[{:7.2f}] {:{}}{}\n", session().gameSeconds(), "", 2 * session().steps.size(), what);
    session().steps.push_back(std::move(what));
}

Step::~Step() { session().steps.pop_back(); }

}  // namespace playtest
