/*
 * Builds the consent screen, the Privacy button of the title and the object that carries the
 * start-up component. The components on all three are wired by one helper to the same consent
 * screen, title and privacy group. Both answers go to a single checking component on the consent
 * screen.
 */
#include "engine/services/services.h"
#include "engine/ui/screen_button.h"
#include "game/frontend/consent.h"
#include "scenes/menu/menu.h"
#include "scenes/screen/widgets.h"

namespace scenes {
namespace {

constexpr std::string_view notice =
    "This game collects nothing about you and opens no network connection. Your settings are kept on this device "
    "only.\n\n"
    "If it shows adverts, they are its own placeholders and are not personalised. You can play whichever way you "
    "answer, and change your answer under Privacy.";

// Component must have the fields GDPRmenu, menuButtons and optionMenu, or this does not compile.
template <class Component>
Component& addWired(Object object, const MenuScene& menu) {
    auto& component = object.add<Component>();
    component.GDPRmenu = menu.consent;
    component.menuButtons = menu.title;
    component.optionMenu = menu.privacyGroup;
    return component;
}

}  // namespace

void buildConsentScreen(const MenuScene& menu) {
    addWired<game::StartTheApp>(Object::create("MenuStart"), menu);

    beginScreen(menu.consent, "Your privacy");
    TextStyle style = bodyText;
    style.size = 0.042f;
    addText(menu.consent, notice, {.offset = {0, 0.06f}, .size = {1.15f, 0.4f}}, style, depth::panel);

    // The handlers below copy this Ref, because they run long after this function and its locals
    // are gone.
    const Ref<game::CheckingGDPR> answers = addWired<game::CheckingGDPR>(menu.consent, menu);
    // Hands back the button so that each answer can set its own action.
    const auto addAnswer = [&](std::string_view text, float x) -> ScreenButton& {
        const Layout place{.offset = {x, -0.37f}, .size = {0.46f, 0.125f}};
        return addButton<ScreenImage>(menu.consent, text, place, Emphasis::framed, depth::panel).add<ScreenButton>();
    };
    addAnswer("Refuse", -0.27f).action = [answers] { answers->RejectGdprButton(); };
    addAnswer("Accept", 0.27f).action = [answers] { answers->AcceptGdprButton(); };

    // Switched off when the configuration has no link for it to open.
    addButton(menu.consent, "More information", {.offset = {0, -0.225f}, .size = {0.56f, 0.1f}}, Emphasis::quiet,
              depth::panel)
        .setOn(!configuration().moreInfoLink.empty())
        .add<game::clickMoreInfo>();

    const Layout corner{anchor::bottomRight, {-0.16f, 0.08f}, {0.26f, 0.1f}};
    // Belongs to the title's privacy group, not to this screen, so it comes and goes with the
    // title's other buttons.
    const Object privacy = addButton(menu.privacyGroup, "Privacy", corner, Emphasis::quiet, depth::controls);
    privacy.get<ScreenPicture>()->style.size = 0.046f;
    addWired<game::clickPrivacyOption>(privacy, menu);
}

}  // namespace scenes
