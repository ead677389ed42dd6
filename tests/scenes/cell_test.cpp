#include "engine/render/renderer.h"
#include "game/enemies/alarm_lamp.h"
#include "game/enemies/cell_camera.h"
#include "game/enemies/morvid.h"
#include "game/flow/capture.h"
#include "game/flow/day_cycle.h"
#include "game/house/cage_door.h"
#include "house_test.h"
#include "scenes/house/plan.h"

using namespace engine;
namespace plan = scenes::plan;

/// The cell's alarm in the real house: however the lock-in ends, the lamp falls dark and silent in its time.
class Cell : public HouseTest {
protected:
    Cell() {
        play(20);
        her = findNamed("MorvidParent");
        player = findNamed("Player");
        lamp = findComponent<game::camLampBlink>();
        camera = findComponent<game::cameraSeeTrigger>();
    }

    /// The player steps into the cage, and the camera shuts the door.
    void lockIn() {
        player.setPosition(plan::cageDoor.point(0, 1.4f, -3.5f));
        for (int i = 0; i < 20 && !camera->camSee; ++i) frames(1);
        ASSERT_TRUE(camera->camSee);
        lockedInAt = gameTime();
    }

    /// Whatever switched the camera's volume off, the alarm's 45 seconds are up.
    void expectDarkAndSilentAfterTheAlarm() {
        for (int i = 0; i < 500 && camera.isActive(); ++i) frames(1);
        ASSERT_FALSE(camera.isActive());
        play(float(lockedInAt + 46 - gameTime()));
        EXPECT_FALSE(camera->noiceObject4.isOn()) << "its noises ended with the volume, and call her nowhere";
        EXPECT_EQ(Ref<Renderer>(lamp)->material.texture, lamp->grey);
        const long beeps = timesPlayed(lamp->pipljud.name());
        play(10);
        EXPECT_EQ(timesPlayed(lamp->pipljud.name()), beeps);
    }

    Ref<game::EnemyAIMorvid> her;
    Object player;
    Ref<game::camLampBlink> lamp;
    Ref<game::cameraSeeTrigger> camera;
    double lockedInAt = 0;
};

TEST_F(Cell, TheAlarmStopsWhenSheChasesThePlayerInAndOpensTheCell) {
    player.setPosition(plan::cageDoor.point(0, 1.4f, -1.5f));
    her.setPosition(plan::cageDoor.point(0, 0, 3));
    her.lookAt(plan::cageDoor.point(0, 0, -1.5f));
    for (int i = 0; i < 50 && !her->morvidIsFollow; ++i) frames(1);
    ASSERT_TRUE(her->morvidIsFollow);
    // She is close behind, and comes past the front of the cell still seeing the player.
    lockIn();
    expectDarkAndSilentAfterTheAlarm();
    EXPECT_TRUE(Ref<game::prisonDoorOpenClose>(findNamed("prisonDoor"))->doorOpenAgain);
}

TEST_F(Cell, TheAlarmStopsWhenTheDayEndsSoonAfterTheLockIn) {
    her.switchOff();
    lockIn();
    play(5);
    Ref<game::playerCaught>(player)->spiderBitePlayer = true;  // As an explosion would.
    expectDarkAndSilentAfterTheAlarm();
    EXPECT_EQ(findComponent<game::startNewDay>()->daysCounter, 2);
}
