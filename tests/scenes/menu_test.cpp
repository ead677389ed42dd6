/*
 * Plays through the menu, the house and the ending as a user would, by tapping what is on the
 * screen, and checks the layout and the adverts. Each test sets configuration and stored settings
 * first and loads a scene afterwards. Adverts are recognized by their objects: one is showing as
 * long as AdClose can be found, and pressing that ends it. Waiting helpers advance the game frame
 * by frame until then.
 */
#include "engine/services/services.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/dropdown.h"
#include "game/common/stored_settings.h"
#include "navigation_baker/navigation_baker.h"
#include "scenes/scenes.h"
#include "support/fingers.h"
#include "support/world_test.h"

using namespace engine;

namespace {

// Edges that merely touch don't overlap. An empty rectangle at the origin overlaps nothing whose x
// is zero or more, which the pair check below relies on for elements without a footprint.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// A button's rectangle, or the box round a text's letters. Empty for anything else.
Rect footprint(const ScreenElement& element) {
    if (element.catchesFingers) return element.screenRect();
    DrawList list;
    element.draw(list);
    // Starts inside out, so that the first glyph sets both corners. With no glyph at all, low
    // stays above high and the result is empty.
    Vec2 low(1e9f), high(-1e9f);
    for (const DrawList::Quad& quad : list.quads()) {
        if (quad.kind != DrawList::Kind::glyph) continue;
        // Trims the margin round each letter. A quad from 100 to 120 with a measure of 4 counts as
        // 102 to 118.
        const float margin = quad.measures.x / 2;
        low = glm::min(low, Vec2(quad.place.x, quad.place.y) + margin);
        high = glm::max(high, Vec2(quad.place.x + quad.place.width, quad.place.y + quad.place.height) - margin);
    }
    return low.x < high.x ? Rect{low.x, low.y, high.x - low.x, high.y - low.y} : Rect{};
}

class MenuSceneTest : public WorldTest {
protected:
    // Loads no scene yet, so that a test can still change the configuration and settings.
    MenuSceneTest() {
        tools::installNavigationBaker();
        scenes::addScenes(world);
        configuration() = readConfiguration(MORVID_SOURCE_DIR "/morvid.example.toml");
    }

    void press(std::string_view name) {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(findNamed(name)) << name;
        tapOn(findNamed(name));
    }

    /// Whether a full-screen advert comes within the time. It is closed again.
    bool advertWithin(float seconds) {
        // Returns at the first frame with an advert, so calls in a row measure the time from one
        // advert to the next.
        for (float waited = 0; waited < seconds && !findNamed("AdClose"); waited += frameSeconds) frames(1);
        if (!findNamed("AdClose")) return false;
        press("AdClose");
        return true;
    }

    // Unlike advertWithin, this leaves the advert open for the test to work on.
    void waitForAdvert() {
        for (int frame = 0; frame < 2000 && !findNamed("AdClose"); ++frame) frames(1);
        ASSERT_TRUE(findNamed("AdClose"));
    }

    void expectTidyScreen(std::string_view screen) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", screen, screenSize().x, screenSize().y));
        for (bool keyboard : {false, true}) {
            input().keyboardInUse = keyboard;
            play(1);
            expectNothingOverlaps();
        }
    }

    static void expectNothingOverlaps() {
        for (const ScreenElement* one : shownElements()) {
            const Rect place = footprint(*one);
            if (place.width == 0) continue;
            const std::string_view name = one->text().empty() ? one->object().name() : one->text();
            EXPECT_TRUE(safeArea().contains({place.x, place.y}) &&
                        safeArea().contains({place.x + place.width, place.y + place.height}))
                << name;
            for (const ScreenElement* other : shownElements()) {
                // Comparing serials looks at each pair once and keeps an element from being
                // checked against itself. The next line lets an element overlap its own direct
                // child, such as a label on a button.
                const bool apart = other->serial() <= one->serial() || !overlap(place, footprint(*other));
                EXPECT_TRUE(apart || other->object().parent() == one->object()) << name << " and " << other->text();
            }
        }
    }
};

TEST_F(MenuSceneTest, NothingOverlapsOrLeavesTheSafeAreaOnAnyScreen) {
    // Without a unit for full-screen adverts, none should cover the screens being measured.
    configuration().interstitialUnits.front().clear();
    configuration().remoteSwitches.clear();
    // Screen sizes with their safe areas, from nearly square to very wide. The third loses 47 at
    // both sides and 21 at one edge.
    const std::pair<Vec2, Rect> shapes[] = {{{1024, 768}, {0, 0, 1024, 768}},
                                            {{640, 360}, {0, 0, 640, 360}},
                                            {{844, 390}, {47, 21, 750, 369}},
                                            {{5040, 2160}, {0, 0, 5040, 2160}}};
    for (const auto& [size, safe] : shapes) {
        input().setScreen(size, safe);
        settings().set(game::key::consentGiven, 0);
        world.load("Menu");
        expectTidyScreen("consent");
        // The order matters, as each button is reached through the screen that the one before it
        // opened.
        for (std::string_view button : {"Accept", "Help", "Close", "Play", "Continue", "OptionButton"}) {
            press(button);
            // Continue leads into the house, whose opening has to pass before the screen is
            // measured.
            if (button == "Continue") play(25);
            expectTidyScreen(button);
        }
    }
}

TEST_F(MenuSceneTest, AdvertsComeAtTheirMoments) {
    configuration().remoteSwitches.clear();
    settings().set(game::key::consentGiven, 1);
    world.load("Menu");
    EXPECT_FALSE(advertWithin(2)) << "none has loaded at the first start";
    EXPECT_TRUE(findNamed("AdBanner"));
    press("Play");
    press("Continue");
    // Closing this advert straight away lets the next two be timed on their own.
    EXPECT_TRUE(advertWithin(0.1f));
    EXPECT_TRUE(advertWithin(5)) << "as the first day's title fades in";
    EXPECT_TRUE(advertWithin(8)) << "and as it fades out";
    EXPECT_FALSE(advertWithin(40));

    world.load("EndScene");
    EXPECT_FALSE(advertWithin(5));
    EXPECT_TRUE(advertWithin(60)) << "after the ending";
    play(1);
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_FALSE(findNamed("AdBanner"));
}

TEST_F(MenuSceneTest, AnAdvertOverTheDifficultyListKeepsItsTapsFromTheList) {
    settings().set(game::key::consentGiven, 1);
    world.load("Menu");
    ASSERT_TRUE(advertWithin(1));
    press("Play");
    const Ref<Dropdown> list = findComponent<Dropdown>();
    tapOn(list);
    waitForAdvert();
    const Rect body = Ref<ScreenElement>(findNamed("AdBody"))->screenRect();
    int underTheBody = 0;
    for (int entry = 0; entry < int(list->entries.size()); ++entry) {
        // Only entries whose centre lies under the advert's body are tapped; a tap elsewhere would
        // prove nothing.
        if (!body.contains(list->entryRect(entry).center())) continue;
        tapAt(list->entryRect(entry).center());
        ++underTheBody;
    }
    // With at least two entries tapped, one of them differs from the selected one, so a tap that
    // got through would change the selection.
    EXPECT_GT(underTheBody, 1);
    press("AdClose");
    EXPECT_FALSE(findNamed("AdClose"));
    EXPECT_TRUE(list->isOpen());
    EXPECT_EQ(list->selected(), 2);
    EXPECT_FALSE(settings().has("DiffData"));
}

TEST_F(MenuSceneTest, AButtonHeldWhenAnAdvertComesIsLetGo) {
    int opened = 0;
    setLinkOpener([&](const std::string&) { ++opened; });
    settings().set(game::key::consentGiven, 1);
    world.load("Menu");
    ASSERT_TRUE(advertWithin(1));
    // The finger goes down before the advert comes and up while it shows, so the release must not
    // count as a click on the button.
    input().fingerDown(0, centerOf(findNamed("More games")));
    waitForAdvert();
    input().fingerUp(0);
    press("AdClose");
    play(1);
    EXPECT_EQ(opened, 0);
}

/// Whatever is tapped while an advert shows, nothing beneath it changes.
TEST_F(MenuSceneTest, AnAdvertTakesEveryTouchWhileItShows) {
    settings().set(game::key::consentGiven, 1);
    world.load("Menu");
    ASSERT_TRUE(advertWithin(1));
    // Names whatever is shown outside the adverts, by climbing to each element's root and leaving
    // out roots whose name starts with Ad.
    const auto shownNames = [] {
        std::vector<std::string> names;
        for (const ScreenElement* element : shownElements()) {
            Object root = element->object();
            while (root.parent()) root = root.parent();
            if (!root.name().starts_with("Ad")) names.emplace_back(element->object().name());
        }
        return names;
    };
    for (std::string_view screen : {"title", "Play", "Continue"}) {
        SCOPED_TRACE(screen);
        if (screen != "title") press(screen);
        // In the house, once the player has the controls.
        for (int i = 0; screen == "Continue" && i < 60 && !findNamed("OptionButton").isActive(); ++i) advertWithin(1);
        waitForAdvert();
        const std::vector<std::string> shown = shownNames();
        const Rect close = Ref<ScreenElement>(findNamed("AdClose"))->screenRect();
        std::vector<Vec2> buttons;
        // Gathers the centre of everything tappable, except what lies on the close button, since a
        // tap there would end the advert.
        for (const ScreenElement* element : shownElements())
            if (element->catchesFingers && !close.contains(element->screenRect().center()))
                buttons.push_back(element->screenRect().center());
        EXPECT_GE(buttons.size(), 4u);
        for (Vec2 button : buttons) tapAt(button);
        EXPECT_TRUE(findNamed("AdClose"));
        // An unchanged list shows that no tap opened, closed or switched a screen beneath.
        EXPECT_EQ(shownNames(), shown);
        EXPECT_FALSE(world.quitRequested());
        press("AdClose");
    }
    EXPECT_EQ(sceneName(), "Scene");
}

TEST_F(MenuSceneTest, TheExampleConfigurationShowsAnAdvertEveryThirtySeconds) {
    world.load("Menu");
    EXPECT_TRUE(advertWithin(1));
    for (int round = 0; round < 2; ++round) {
        // The advert before this was closed as soon as it came, so the next has to appear between
        // 29.5 and 30.5 seconds later. The second round shows that the interval repeats.
        EXPECT_FALSE(advertWithin(29.5f));
        EXPECT_TRUE(advertWithin(1));
    }
}

}  // namespace
