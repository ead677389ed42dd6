/*
 * Judges where a player can stand without Morvid catching or seeing them, and how long she stays
 * down. The danger test combines distance with a sight line, both from where she is and from the
 * noise she is heading for. The waking time rests on the moment that update() records, so update()
 * must run each frame.
 */
#include "playtest/watching_her.h"

#include "engine/physics/raycast.h"
#include "game/enemies/noise_marker.h"
#include "game/flow/respawn.h"
#include "playtest/session.h"

namespace playtest {

Watch::Watch() : morvid_(named("MorvidParent")), eye_(*named("MorvidEyes").get<game::EnemyEye>()) {}

void Watch::update() {
    // The assignment runs only on a change, and the time is taken only when she goes down, not
    // when she gets up.
    if (morvid_->isKnockedOut() != wasKnockedOut_ && (wasKnockedOut_ = morvid_->isKnockedOut()))
        knockedOutAt_ = session().gameSeconds();
}

float Watch::secondsUntilSheWakes() const {
    const auto& restart = *findComponent<game::morvidRestart>();
    if (restart.startTimer || restart.startTimer2) return restart.timerCount;
    // A dart, as the car and the sauna: she falls, lies, and fades; then the wait of the difficulty begins.
    constexpr float lyingAndFading = 3 + 25 + 5;
    constexpr float afterTheFade[] = {30, 90, 0, 0, 0};
    const float lying = std::max(0.0f, lyingAndFading - float(session().gameSeconds() - knockedOutAt_));
    // With the second difficulty and 10 seconds gone, 23 remain of the 33, plus 90 makes 113.
    return lying + afterTheFade[int(options().difficulty)];
}

bool Watch::isInDanger(Vec3 standing, float margin) const {
    // Six units straight up count as 18, so she is not near there by distance alone.
    if (apart(standing, morvid_.position()) < nearness + margin || couldSee(standing, wariness + margin)) return true;
    const auto noise = noiseHeard();
    // Moves her eye along with her, to where it would be if she stood at the noise.
    return noise && (apart(standing, *noise) < nearness + margin ||
                     couldSee(standing, wariness + margin, *noise + (eye_.position() - morvid_.position())));
}

bool Watch::couldSee(Vec3 standing, float margin, Vec3 eye) const {
    const Vec3 head = standing + (player().position() - feet());
    // seeRange is a squared distance: 400 with a margin of 6 reaches 26.
    if (glm::distance(head, eye) > std::sqrt(eye_->seeRange) + margin) return false;
    const auto hit = linecast(eye, head, eye_->layerMask);
    return !hit || hit->name() == player().name();
}

std::optional<Vec3> Watch::noiseHeard() const {
    if (!morvid_->morvidHearObject) return {};
    const Object marker = findNamed(game::marker::newest);
    return marker ? std::optional(marker.position()) : std::nullopt;
}

}  // namespace playtest
