/*
 * Checks adverts from loading to closing: banner, interstitial, rewarded video and native panel,
 * and the remote switch that repeats interstitials. start() reads the example configuration before
 * it makes the manager; the tests then step time so that loads can finish, and look for
 * placeholder objects or logged events. An open interstitial stops game time, so it has to be
 * closed before a test can go on timing.
 */
#include "engine/services/services.h"
#include "engine/ui/screen_image.h"
#include "engine/ui/screen_text.h"
#include "game/frontend/ads_manager.h"
#include "game/frontend/native_ad_panel.h"
#include "support/fingers.h"
#include "support/world_test.h"

using namespace game;

namespace {

class AdsTest : public WorldTest {
protected:
    AdsManager& start(bool timed = false) {
        configuration() = readConfiguration(MORVID_SOURCE_DIR "/morvid.example.toml");
        // Otherwise the remote switch would start the repeating adverts in tests that open their
        // own.
        if (!timed) configuration().remoteSwitches.clear();
        return make<AdsManager>();
    }

    static bool advertShows() { return bool(findNamed("AdFullScreen")); }
    static void closeAdvert() { tapOn(findNamed("AdClose")); }

    NativeAdPanel& makePanel() {
        auto& panel = make<NativeAdPanel>();
        for (auto* image : {&panel.adIcon, &panel.BodyImage, &panel.adChoices}) *image = make<RawImage>();
        for (auto* text : {&panel.adHeadline, &panel.adCallToAction, &panel.adAdvertiser}) *text = make<ScreenText>();
        return panel;
    }
};

TEST_F(AdsTest, WithoutIdentifiersLoadsFailAndNothingShows) {
    // start() is not used here, so no identifiers are read. The switch is set by hand to run the
    // repeating loop as well, and 31 seconds take it past one round.
    configuration().remoteSwitches["Showintrr"] = true;
    auto& ads = make<AdsManager>();
    auto& panel = makePanel();
    play(1);
    ads.ShowAd();
    ads.IsVideoRewardAvailable();
    play(31);
    EXPECT_FALSE(advertShows() || findNamed("AdBanner"));
    EXPECT_GT(timesLogged("HandleFailedToReceiveAd event received with message: "), 1);
    EXPECT_EQ(timesLogged("HandleRewardBasedVideoFailedToLoad"), 1);
    EXPECT_TRUE(panel.adHeadline->text().starts_with("Native ad failed to load: "));
}

TEST_F(AdsTest, TheBannerShowsWhenItHasLoadedEvenIfItWasHiddenBefore) {
    auto& ads = start();
    // Hiding before the load has finished does not cancel the banner, which still appears within
    // the next second.
    ads.HideBanner();
    EXPECT_FALSE(findNamed("AdBanner"));
    play(1);
    tapOn(findNamed("AdBanner"));
    for (const char* event : {"HandleAdOpened", "HandleAdLeftApplication", "HandleAdClosed"})
        EXPECT_EQ(timesLogged(event), 1);
    ads.HideBanner();
    EXPECT_FALSE(findNamed("AdBanner"));
}

TEST_F(AdsTest, AnInterstitialHoldsTheGameUntilItIsClosedAndThenLoadsAgain) {
    auto& ads = start();
    ads.ShowAd();
    EXPECT_FALSE(advertShows());
    // Closing must restore the scale found on opening, so a game already paused at 0 has to stay
    // paused.
    for (float scale : {1.0f, 0.0f}) {
        play(1);
        setTimeScale(scale);
        ads.ShowAd();
        ASSERT_TRUE(advertShows());
        // A tap away from the close button must not reach the game underneath.
        input().tap({5, 5});
        frames(1);
        EXPECT_TRUE(touches().empty());
        EXPECT_EQ(timeScale(), 0);
        closeAdvert();
        EXPECT_FALSE(advertShows());
        EXPECT_EQ(timeScale(), scale);
    }
    EXPECT_EQ(timesLogged("HandleAdOpened"), 2);
}

TEST_F(AdsTest, TheRemoteSwitchRunsOneLoopOfThirtySecondsOfGameTime) {
    start(true);
    auto& copy = make<showAds>();
    play(1);
    EXPECT_TRUE(copy.Showintrr);
    ASSERT_TRUE(advertShows());
    closeAdvert();
    for (int round = 0; round < 3; ++round) {
        // Each round starts from the moment an advert opened, as game time has stood still since.
        // 10 + 19.5 seconds stay just under 30 and one more passes it. The 40 seconds at scale 0
        // do not count, and the update sent midway must not start another loop.
        play(10);
        remoteSettings().updated.send();
        setTimeScale(0);
        play(40);
        setTimeScale(1);
        play(19.5f);
        EXPECT_FALSE(advertShows());
        play(1);
        ASSERT_TRUE(advertShows());
        closeAdvert();
    }
    logLines.clear();
    play(29);
    EXPECT_EQ(timesLogged("HandleAdLoaded"), 1);  // A second loop would have asked for another.
}

TEST_F(AdsTest, TheTimedStepFallsBackOnThePlacement) {
    // No time has passed since the start, so no interstitial is ready and the placement's video
    // shows instead.
    start().GameOver();
    EXPECT_EQ(Ref<ScreenText>(findNamed("AdBody"))->text(), "A placeholder video advert");
}

TEST_F(AdsTest, AVideoRewardsOnlyIfItIsWatchedToItsEnd) {
    auto& ads = start();
    // Closed after 1 second the video gives nothing; after 6 it has reached its end and gives the
    // reward.
    for (float watched : {1.0f, 6.0f}) {
        play(1);
        ads.IsVideoRewardAvailable();
        play(watched);
        closeAdvert();
    }
    EXPECT_EQ(timesLogged("HandleRewardBasedVideoStarted"), 2);
    EXPECT_EQ(timesLogged("HandleRewardBasedVideoRewarded event received for 1 placeholder"), 1);
}

TEST_F(AdsTest, TheFirstManagerOutlivesScenesAndLaterOnesGo) {
    // Each load of the scene makes another manager, and the second must give way to the first.
    world.addScene("Menu", [&] { start(); });
    world.load("Menu");
    const Object first = AdsManager::Instance();
    world.load("Menu");
    play(1);
    EXPECT_EQ(Object(AdsManager::Instance()), first);
    EXPECT_EQ(activeComponents(typeid(AdsManager)).size(), 1u);
    EXPECT_EQ(timesLogged("REMOTE SETTINGS COMPLETED"), 1);
}

TEST_F(AdsTest, ANativePanelIsFilledInUnlessItHasGone) {
    start();
    // This panel goes after 0.1 seconds, before its advert arrives. The six log lines match the
    // other panel's three images and three texts.
    makePanel().object().destroy(0.1f);
    auto& panel = makePanel();
    play(1);
    EXPECT_TRUE(panel.adIcon->texture && panel.BodyImage->texture && panel.adChoices->texture);
    EXPECT_EQ(panel.adHeadline->text(), panel.adNative->headline);
    EXPECT_EQ(timesLogged("is shown by"), 6);
}

}  // namespace
