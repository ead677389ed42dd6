/*
 * Checks the menu screens: consent, title, help, options, toggles, pausing and the click mask. The
 * fixture gives each button its own place on the screen and one shared holder of click sounds, so
 * a test can tap a button, then look at which screens are on, what was stored and how many clicks
 * were played. Many components read their settings or start their fade in the first frames, so the
 * tests store values and connect wires before they step time. Pausing sets the time scale to 0,
 * and a resume button has to follow before time-based steps work again.
 */
#include "engine/services/services.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/screen_button.h"
#include "engine/ui/screen_picture.h"
#include "game/frontend/ads_manager.h"
#include "game/frontend/ambience.h"
#include "game/frontend/click_mask.h"
#include "game/frontend/consent.h"
#include "game/frontend/menu_buttons.h"
#include "game/frontend/music.h"
#include "game/frontend/options.h"
#include "game/frontend/pause.h"
#include "game/frontend/sound_banks.h"
#include "game/frontend/title.h"
#include "game/player/sensitivity.h"
#include "support/fingers.h"
#include "support/world_test.h"

using namespace game;

namespace {

class MenuTest : public WorldTest {
protected:
    MenuTest() {
        // The two sound components share one clip on one holder, so timesPlayed("click") counts a
        // press whichever of them a button uses.
        clicks.add<AudioSource>();
        clicks.add<soundEffectsMenu>().knappLjud = clicks.add<ButtonClicks>().buttonclick = sound("click");
    }

    /// Each in a place of its own.
    template <class Button>
    Button& button() {
        auto& picture = make<ScreenPicture>();
        // The step is added before use: the first button covers x 450 to 550, the next 600 to 700.
        // The gap of 50 pixels keeps a tap on one button from hitting another.
        picture.setPixelRect({nextX_ += 150, 300, 100, 100});
        return picture.object().add<Button>();
    }

    template <class... Wires>
    static void fill(Wires&... wires) {
        ((wires = Object::create("Part")), ...);
    }

    static Texture picture(std::string_view name) {
        // The picture has no pixels. That is enough where only the texture's name is compared, and
        // it serves the click mask test as a texture that cannot be read.
        return Texture::declare(name, [] { return PictureData{}; });
    }

    template <class Toggle>
    Toggle& toggle() {
        auto& made = button<Toggle>();
        made.OnOffButton = made.object();
        made.OnTexture = picture("on");
        made.OffTexture = picture("off");
        return made;
    }

    fadeText& playLabel() {
        auto& label = button<fadeText>();
        label.text = label.object();
        label.ljudHolder = clicks;
        label.playButton = picture("plain");
        label.buttonEffect = picture("bright");
        fill(label.difficultyMenu, label.Menu, label.helpButton, label.quitButton, label.moreGamesButton);
        // These start off so that a test can see them appear: the fade-in switches on the help,
        // quit and more-games buttons, and a tap opens the difficulty menu. Menu stays on until
        // that tap.
        switchOff(label.difficultyMenu, label.helpButton, label.quitButton, label.moreGamesButton);
        return label;
    }

    Object clicks = Object::create("Clicks");

private:
    float nextX_ = 300;
};

TEST_F(MenuTest, ConsentIsAskedForUntilItIsGiven) {
    make<AdsManager>();
    auto& answers = make<CheckingGDPR>();
    fill(answers.GDPRmenu, answers.menuButtons, answers.optionMenu);
    const auto asksAtStart = [&] {
        // A new StartTheApp stands for another launch. Copying only the ConsentScreens base lets
        // it work on the same three screens as the answers, while the settings carry over from the
        // launch before.
        static_cast<ConsentScreens&>(make<StartTheApp>()) = answers;
        frames(1);
        // The consent menu must be on exactly when the two other screens are not both on.
        EXPECT_NE(answers.GDPRmenu.isOn(), answers.menuButtons.isOn() && answers.optionMenu.isOn());
        return answers.GDPRmenu.isOn();
    };
    EXPECT_TRUE(asksAtStart());
    EXPECT_FALSE(settings().has("GDPRoption"));
    EXPECT_TRUE(settings().has("ShowAdsFirstTime"));
    // A refusal is stored and opens the menu, yet the next launch asks again; only acceptance ends
    // the asking.
    answers.RejectGdprButton();
    EXPECT_TRUE(answers.menuButtons.isOn());
    EXPECT_EQ(settings().get("GdprStatus"), 2);
    EXPECT_TRUE(asksAtStart());
    answers.AcceptGdprButton();
    EXPECT_FALSE(asksAtStart());

    auto& privacy = button<clickPrivacyOption>();
    static_cast<ConsentScreens&>(privacy) = answers;
    tapOn(privacy.object());
    EXPECT_TRUE(answers.GDPRmenu.isOn());
    // Opening the consent menu again from the options does not withdraw the stored acceptance.
    EXPECT_EQ(settings().get("GDPRoption"), 1);
}

TEST_F(MenuTest, APressReleaseButtonActsWhenTheLastFingerLifts) {
    configuration().moreGamesLink = "https://games.example";
    int opened = 0;
    setLinkOpener([&](const std::string&) { ++opened; });
    auto& more = button<ClickMoregamesButton>();
    more.ljudHolder = clicks;
    more.object().setLocalPosition(more.restPosition());
    const Vec2 on = centerOf(more.object()), off(1000, 600);
    // Drags one finger through the points and lifts it at the last. After each point the button
    // must be in its pressed place, x -0.25, if the finger is on it, and at rest, x -0.28, if not.
    const auto slideAlong = [&](std::initializer_list<Vec2> path) {
        input().fingerDown(0, *path.begin());
        for (Vec2 point : path) {
            input().fingerMove(0, point);
            frames(2);
            EXPECT_EQ(more.object().localPosition(), Vec3(point == on ? -0.25f : -0.28f, -0.17f, 2));
        }
        input().fingerUp(0);
        frames(2);
    };
    slideAlong({on, off});
    EXPECT_EQ(opened, 0);
    slideAlong({on, off, on});
    EXPECT_EQ(opened, 1);
    // The click sounds whenever the finger comes onto the button, not when the link opens: once in
    // the first slide and twice in the second.
    EXPECT_EQ(timesPlayed("click"), 3);

    // The finger on the button lifts first, while the other still rests elsewhere. The last one to
    // lift is off the button, so the link must not open.
    input().fingerDown(0, on);
    input().fingerDown(1, off);
    input().fingerUp(0);
    frames(3);
    input().fingerUp(1);
    frames(3);
    EXPECT_EQ(opened, 1);
}

TEST_F(MenuTest, ButtonsThatChangeTheScreenShowOneThingAndHideAnother) {
    auto& start = button<ClickPlayButton>();
    auto& options = button<ClickOptionButton>();
    auto& close = button<ClickCloseButton>();
    auto& second = button<ClickContinueButton2>();
    auto& pause = button<PressOptionButton>();
    auto& resume = button<CloseOptionButton>();
    start.ljudHolder = options.ljudHolder = close.ljudHolder = second.ljudHolder = clicks;
    struct Case {
        Behaviour& button;
        // References, so that filling them connects the button's own wires.
        Wire<>&shows, &hides;
    };
    const Case cases[] = {
        {start, start.Optionbackground, start.background}, {options, options.OptionsMenu, options.MenuButtons},
        {close, close.MenuButtons, close.OptionsMenu},     {second, second.LoadingScreen, second.allButtons},
        {pause, pause.optionMenu, pause.pianoCollider},    {resume, resume.joystickRing, resume.optionMenu}};
    for (const Case& each : cases) {
        fill(each.shows, each.hides);
        each.shows.switchOff();
        // The button now covers the whole tap point, whatever its place was. It has to be switched
        // off at the end of its turn, or it would also catch the next button's tap.
        each.button.own<ScreenPicture>()->setPixelRect({0, 0, 4000, 4000});
        tapAt({1200, 700});
        EXPECT_TRUE(each.shows.isOn() && !each.hides.isOn()) << each.button.className();
        // Only the pause button stops time. The resume button comes after it in the table and must
        // bring the scale back to 1.
        EXPECT_EQ(timeScale(), &each.button == &pause ? 0 : 1);
        each.button.object().switchOff();
    }
}

TEST_F(MenuTest, ThePlayLabelTakesATapOnlyOnceItHasFadedIn) {
    fadeText& label = playLabel();
    // The label is still fading in, so this tap is lost. It becomes ready after about 0.5 seconds,
    // with alpha near 0.49 and the bright texture, which gives way to the plain one within 0.08
    // seconds.
    tapOn(label.object());
    EXPECT_FALSE(label.difficultyMenu.isOn());
    while (!label.buttonReady) frames(1);
    EXPECT_NEAR(gameTime(), 0.5, 0.05);
    EXPECT_NEAR(label.text->color.a, 0.49f, 0.011f);
    EXPECT_EQ(label.text->texture.name(), "bright");
    EXPECT_TRUE(label.helpButton.isOn() && label.quitButton.isOn() && label.moreGamesButton.isOn());
    play(0.08f);
    EXPECT_EQ(label.text->texture.name(), "plain");

    // A second tap is sent together with the next one, and the two must count as a single click.
    input().tap(centerOf(label.object()), 1);
    tapOn(label.object());
    EXPECT_TRUE(label.difficultyMenu.isOn());
    EXPECT_FALSE(label.Menu.isOn() || label.helpButton.isOn());
    EXPECT_EQ(timesPlayed("click"), 1);
}

TEST_F(MenuTest, BackShowsTheTitleAsItWasAndCloseFadesItInAgain) {
    fadeText& label = playLabel();
    const Object panel = Object::create("Help");
    const auto wired = [&](HelpButton& help) {
        help.HelpMenu = panel;
        help.playButton = label;
        help.quitButton = label.quitButton;
        help.helpButton = label.helpButton;
        help.ljudHolder = clicks;
        return help.object();
    };
    const Object open = wired(button<pressHelpButton>());
    const Object back = wired(button<pressBackButtonHelpmenu>()), close = wired(button<PressCloseButton>());
    play(1);
    // Both ways hide the panel and show the title. Back keeps the label ready and the quit button
    // on; close starts the fade again, so both are off until the final second has played. Back
    // goes first because it needs a label that is already ready.
    for (Object way : {back, close}) {
        tapOn(open);
        EXPECT_TRUE(panel.isOn() && !label.object().isOn());
        tapOn(way);
        EXPECT_TRUE(!panel.isOn() && label.object().isOn());
        EXPECT_EQ(label.buttonReady, way == back);
        EXPECT_EQ(label.quitButton.isOn(), way == back);
    }
    play(1);
    EXPECT_TRUE(label.buttonReady && label.quitButton.isOn());
}

TEST_F(MenuTest, TheSplashWaitsTwoSecondsAndFades) {
    auto& splash = button<fadeText1>();
    splash.text = splash.object();
    // The alpha waits at 0.5 for two seconds. At 2.3 seconds it is higher, about 0.7, and by 3.3
    // almost nothing is left.
    play(1.9f);
    EXPECT_EQ(splash.text->color.a, 0.5f);
    play(0.4f);
    EXPECT_NEAR(splash.text->color.a, 0.7f, 0.05f);
    play(1);
    EXPECT_LT(splash.text->color.a, 0.03f);
}

TEST_F(MenuTest, TheDifficultyIsStoredShownAndGreysTheTicksOnExtreme) {
    settings().set("DiffData", 2);
    auto& list = make<Dropdown>();
    list.entries.resize(5);
    auto& options = make<dropDownOptions>();
    options.dropdownOptions = list;
    fill(options.grayedBock, options.originalBock, options.twoLocksgrayedBock, options.twoLocksoriginalBock);
    // Connects the list to its handler, so that selecting an entry below stores the value as a
    // player's choice would.
    list.onChanged = [&] { options.diffOptions(); };
    auto& check = make<DiffEasyTextCheck>();
    fill(check.diffExtremeText, check.diffHardText, check.diffNormalText, check.diffEasyText, check.diffPractiseText);
    // Listed in the order of the dropdown's entries, so the label at an index belongs to the entry
    // at that index.
    const std::array<Object, 5> labels = {check.diffExtremeText, check.diffHardText, check.diffNormalText,
                                          check.diffEasyText, check.diffPractiseText};
    frames(1);
    EXPECT_EQ(list.selected(), 1);

    // Entries and stored values are numbered differently: entry 0, extreme, is stored as 3 and
    // entry 2, normal, as 0. The value 2 stored at the start therefore selects entry 1. Fog and
    // the grey ticks belong to entry 0 alone.
    for (auto [index, stored] : {std::pair(0, 3), {1, 2}, {2, 0}, {3, 1}, {4, 4}}) {
        list.select(index);
        frames(1);
        EXPECT_EQ(settings().get("DiffData"), stored);
        EXPECT_EQ(settings().get("fogOnExtreme"), index == 0);
        EXPECT_EQ(options.grayedBock.isOn(), index == 0);
        EXPECT_EQ(options.twoLocksoriginalBock.isOn(), index != 0);
        for (int label = 0; label < 5; ++label) EXPECT_EQ(labels[std::size_t(label)].isOn(), label == index);
    }
}

TEST_F(MenuTest, TogglesStartFromTheSettingsAndWriteThrough) {
    settings().set("twoLocksOnOff", 1);
    auto& music = toggle<ClickOnOffMusic>();
    music.musicOnOffHolder = clicks.add<stopMusik>();
    struct Case {
        OptionToggle& toggle;
        std::string_view key, shownFirst;
        int storedAfter;
    };
    // Fog has no stored value and starts off, so a tap stores 1; the locks start from 1 and go to
    // 0. Music runs the other way round: its key holds 1 for silence, so with nothing stored it
    // shows on, and switching it off writes 1.
    const Case cases[] = {{toggle<FogOnOff>(), "fogOnOff", "off", 1},
                          {toggle<LocksOnOff>(), "twoLocksOnOff", "on", 0},
                          {music, "musikOnOff", "on", 1}};
    frames(1);
    for (const Case& each : cases) {
        EXPECT_EQ(each.toggle.OnOffButton->texture.name(), each.shownFirst);
        tapOn(each.toggle.object());
        EXPECT_NE(each.toggle.OnOffButton->texture.name(), each.shownFirst);
        EXPECT_EQ(settings().get(each.key), each.storedAfter) << each.key;
    }
}

TEST_F(MenuTest, PausingStopsTimeAndResumingStoresTheSensitivity) {
    auto& pause = button<clickOptionButtonIG>();
    auto& resume = button<closeOptionMenuIG>();
    clicks.add<backgroundSound>().knappLjud = sound("click");
    pause.soundHolder = resume.soundHolder = clicks;
    // Both buttons share one panel and one set of controls, so checking them through the pause
    // button also covers what resume does.
    resume.optionMenu = pause.optionMenu = Object::create("Panel").switchOff();
    resume.carControls = pause.carControls = Object::create("Car");
    resume.savedValue = make<saveSensitivityData>();

    tapOn(pause.object());
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(pause.optionMenu.isOn() && !pause.carControls.isOn());
    // The fraction is cut off, not rounded: 149.9 is stored as 149.
    resume.savedValue->sliderValue = 149.9f;
    tapOn(resume.object());
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(!pause.optionMenu.isOn() && pause.carControls.isOn());
    EXPECT_EQ(settings().get("slideData"), 149);
    EXPECT_EQ(timesPlayed("click"), 2);
}

TEST_F(MenuTest, TheClickMaskFollowsTheSpritesAlphaAndWithoutOneLetsEverythingCount) {
    const auto hits = [&](Texture texture) {
        auto& image = make<ScreenImage>();
        image.setPixelRect({0, 0, 100, 100});
        image.texture = texture;
        // Shows only the right half of the texture, so the mask has to convert a point into the
        // sprite's part before it reads a pixel.
        image.sprite = {0.5f, 0, 0.5f, 1};
        image.object().add<AlphaButtonClickMask>();
        frames(1);
        return std::pair(image.accepts({20, 50}), image.accepts({80, 50}));
    };
    // The four alphas are 255, 0, 20 and 40, and the sprite covers the last two. On a picture 100
    // pixels wide, x = 20 falls on alpha 20 and is refused, while x = 80 falls on 40 and counts.
    // Without the sprite's offset, x = 20 would hit the 255 and be accepted.
    const auto stripes = [] { return PictureData{4, 1, {{0, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 20}, {0, 0, 0, 40}}}; };
    EXPECT_EQ(hits(Texture::declare("stripes", stripes)), std::pair(false, true));
    // With no texture, or one that cannot be read, the whole picture accepts taps and the problem
    // is logged once.
    EXPECT_EQ(hits({}), std::pair(true, true));
    EXPECT_EQ(timesLogged("This script need an Image with a readbale Texture2D to work."), 1);
    EXPECT_EQ(hits(picture("empty")), std::pair(true, true));
    EXPECT_EQ(timesLogged("cannot be read"), 1);
}

TEST_F(MenuTest, EachScreenButtonSwapsItsOwnScreens) {
    auto& start = button<ClickPlayButton>();
    auto& options = button<ClickOptionButton>();
    auto& close = button<ClickCloseButton>();
    auto& proceed = button<ClickContinueButton2>();
    auto& pause = button<PressOptionButton>();
    auto& resume = button<CloseOptionButton>();
    start.object().setLocalPosition(start.restPosition());
    options.object().setLocalPosition(options.restPosition());
    start.ljudHolder = options.ljudHolder = close.ljudHolder = proceed.ljudHolder = clicks;
    const struct {
        Object button;
        std::vector<Wire<>*> shows, hides;
        float timeScale = 1;
    } presses[] = {
        {start.object(), {&start.LoadingScreen, &start.Optionbackground}, {&start.allButtons, &start.background}},
        {options.object(), {&options.OptionsMenu}, {&options.MenuButtons}},
        {close.object(), {&close.MenuButtons}, {&close.OptionsMenu}},
        {proceed.object(), {&proceed.LoadingScreen}, {&proceed.allButtons}},
        {pause.object(), {&pause.optionMenu}, {&pause.joystick, &pause.pianoCollider}, 0},
        {resume.object(), {&resume.joystick, &resume.pianoCollider}, {&resume.optionMenu}}};
    for (const auto& press : presses) {
        // The position in the table names the case that failed.
        SCOPED_TRACE(&press - presses);
        // Each screen starts in the opposite of its expected state, so one that the button leaves
        // alone fails the check.
        for (Wire<>* screen : press.shows) *screen = Object::create("Shown").switchOff();
        for (Wire<>* screen : press.hides) fill(*screen);
        tapOn(press.button);
        for (Wire<>* screen : press.shows) EXPECT_TRUE(screen->isOn());
        for (Wire<>* screen : press.hides) EXPECT_FALSE(screen->isOn());
        // The resume case relies on the pause case just before it, which leaves the scale at 0.
        EXPECT_EQ(timeScale(), press.timeScale);
        press.button.switchOff();
    }
    // Four buttons were given the click holder; pause and resume were not and add no click.
    EXPECT_EQ(timesPlayed("click"), 4);
}

}  // namespace
