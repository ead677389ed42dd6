#include "engine/animation/animator.h"
#include "game/enemies/morvid.h"
#include "game/enemies/noise_marker.h"
#include "game/house/openable.h"
#include "house_test.h"
#include "scenes/house/plan.h"

using namespace engine;
namespace plan = scenes::plan;

class Doors : public HouseTest {
protected:
    Doors() {
        play(20);
        findNamed("Player").switchOff();
    }

    game::Openable& leafIn(const plan::Doorway& doorway) {
        for (Object root : world.roots())
            if (root.get<game::Openable>() && glm::distance(root.position(), doorway.center()) < 1.5f)
                return *root.get<game::Openable>();
        throw std::logic_error("no leaf");
    }

    /// Whether a noise at `goal` brings her there from `start`.
    bool comes(Vec3 start, Vec3 goal) {
        morvid.setPosition(start);
        findNamed(game::marker::newest).destroy();
        frames(2);
        Object::create(game::marker::newest, {}, at(goal));
        morvid->morvidHearObject = true;
        morvid->MorvidSearching = morvid->startTimerSearch = false;
        morvid->safeTimer = morvid->timerSearch = 0;
        for (int i = 0; i < 25 && glm::distance(morvid.position(), goal) > 4.1f; ++i) play(0.5f);
        return glm::distance(morvid.position(), goal) <= 4.1f;
    }

    Ref<game::EnemyAIMorvid> morvid = findNamed("MorvidParent");
};

TEST_F(Doors, MorvidGetsThroughEachFromAnyAngleShutOrOpen) {
    std::vector<plan::Doorway> doorways{plan::saunaDoor};
    doorways.insert(doorways.end(), plan::innerDoors.begin(), plan::innerDoors.end());
    doorways.insert(doorways.end(), plan::smallDoors.begin(), plan::smallDoors.end());
    for (const plan::Doorway& doorway : doorways) {
        game::Openable& leaf = leafIn(doorway);
        for (float side : {-1.0f, 1.0f}) {
            for (float across : {-2.2f, 0.0f, 2.2f}) {
                for (bool open : {false, true}) {
                    Ref<Animator>(leaf.object())->play(open ? leaf.kind().openClip : leaf.kind().closeClip);
                    play(1.2f);
                    const Vec3 start = doorway.point(across, 0, side * 1.2f), goal = doorway.point(0, 0, -side * 5);
                    EXPECT_TRUE(comes(start, goal))
                        << fmt::format("from ({}, {}, {}), {}: she stands at ({}, {})", start.x, start.y, start.z,
                                       open ? "open" : "shut", morvid.position().x, morvid.position().z);
                }
            }
        }
    }
}
