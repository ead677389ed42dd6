#pragma once

#include <array>

#include "engine/scene/behaviour.h"

namespace engine {

class NavAgent;

/// Bends a figure's two legs so that its feet are where its clips put them, and fits the stride to the ground that is
/// really covered. One walking clip then serves every pace without the feet sliding.
class Legs : public Behaviour {
public:
    struct Leg {
        Object thigh, shin, foot;  ///< Each hangs straight down from the one before at rest.
        Object step;               ///< The place and turn that the foot is to have.
        Object skirt;              ///< Optional: cloth that hangs from the hip and swings with the leg.
    };

    std::array<Leg, 2> legs;
    Object stance;        ///< The parent of the steps; stretched along z with the stride.
    Object carriage;      ///< The parent of the hips; sinks as the stride grows.
    float walkPace = 1;   ///< The ground that the "Walk" clip covers in one of its seconds.
    Ref<NavAgent> agent;  ///< Without one, the stride is the clip's own.

    void onFrame() override;

private:
    void fitStride();
    void bend(const Leg& leg) const;

    float stride_ = 1;
};

}  // namespace engine
