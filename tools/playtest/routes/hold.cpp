#include "engine/physics/collider.h"
#include "playtest/encounters.h"

namespace playtest {
namespace {

/// While she is held the player walks through where she stands, and is standing there when she is let in.
void holdAndLetGo() {
    startWithHerHeld();
    const Object morvid = named("MorvidParent");
    const Vec3 stand = morvid.position(), ahead = morvid.forward() * Vec3(2, 0, 2);
    walkTo(stand + ahead);
    walkStraightTo(stand - ahead);
    walkStraightTo(stand);
    shot("in her");

    letHerIn();
    const float reach = morvid.get<SphereCollider>()->radius();
    expect(glm::distance(feet() * Vec3(1, 0, 1), stand * Vec3(1, 0, 1)) > reach, "the player stepped out of her reach");
    expect(hasControl() && !her().playerGetCaught && her().isEnabled(), "she is back, and has not taken the player");
}

const Route route{"hold", holdAndLetGo};

}  // namespace
}  // namespace playtest
