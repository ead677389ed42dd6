/*
 * Checks messages and hints that vanish by themselves, and objects that live for a set time or
 * across scenes. The tests trigger a component and step game time to both sides of the expected
 * moment.
 */
#include "game/flow/messages.h"

#include "engine/ui/screen_picture.h"
#include "game/flow/lifetimes.h"
#include "support/world_test.h"

namespace game {
namespace {

using Messages = WorldTest;

TEST_F(Messages, AskingAgainDoesNotLengthenAMessage) {
    auto& message = make<MorvidGoneText>();
    message.text = message.object().add<ScreenPicture>();
    for (int second = 0; second < 5; ++second) {
        // Requests repeated every 0.98 seconds keep the text on at 4.9 seconds, yet it is off by
        // 5.1, so none of them restarts the clock.
        message.textOnOff = true;
        play(0.98f);
        EXPECT_TRUE(message.text->isEnabled());
    }
    play(0.2f);
    EXPECT_FALSE(message.text->isEnabled());
}

TEST_F(Messages, AHintVolumeShowsItsSinkingTextOnce) {
    auto& text = make<TextInactivate>();
    text.object().switchOff();
    const Ref<NeedToGetOuttrigger> volume = make<NeedToGetOuttrigger>();
    volume->needToGetOutText = text;
    // An object without the Player tag must neither show the text nor use up the volume.
    volume->onTriggerEnter({Object::create("Vase")});
    EXPECT_FALSE(text.object().isOn());
    volume->onTriggerEnter({Object::create("Player").setTag("Player")});
    frames(100);
    EXPECT_FALSE(volume);
    EXPECT_NEAR(text.object().localPosition().y, 14.05f, 0.002f);
    play(1.1f);
    EXPECT_FALSE(text.object().isOn());
    EXPECT_EQ(text.object().localPosition().y, 14.15f);
}

TEST_F(Messages, ShortLivedObjectsGoInTurnAndSurvivorsStay) {
    const Object doomed[] = {make<destroyInSeconds>().object(), make<DestroyText>().object(),
                             make<destroyTempNav>().object()};
    // Made together, the three must end in this order: by 1.8 seconds, between 1.8 and 3.6, and
    // between 3.6 and 5.4.
    for (Object next : doomed) {
        EXPECT_TRUE(next);
        play(1.8f);
        EXPECT_FALSE(next);
    }
    const Object survivor = make<gameOverScenes>().object();
    world.addScene("Next", [] {});
    world.load("Next");
    EXPECT_TRUE(survivor);
}

}  // namespace
}  // namespace game
