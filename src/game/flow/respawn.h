#pragma once

#include "game/common/game.h"

namespace game {

class EnemyAIMorvid;

/// Brings Morvid back some time after her ragdoll has faded.
class morvidRestart : public Behaviour {
public:
    Wire<EnemyAIMorvid> Morvid;
    Wire<> MorvidBody;
    std::array<Wire<>, 4> MorvidStartPos;
    float timerCount = 0;         ///< Seconds left, on whichever timer runs.
    bool startTimer = false;      ///< She comes back from a dart, the car or the sauna,
    bool startTimer2 = false;     ///< or from a shot or an explosion.
    float RandomNR = 0;           ///< The start point last drawn, from 1.
    bool playerFallDead = false;  ///< The player fell to death meanwhile: there is no more waiting.

    /// Set `timerCount` for the first and for the second timer.
    void setTime();
    void setTime2();
    /// Makes her forget the knock-out.
    void noArrow();

    void onFrame() override;

private:
    void countDown(bool& timerRuns);
};

}  // namespace game
