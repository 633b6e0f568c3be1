/*
 * Builds the four pages with their tabs, the back button and, where the layout has room, a rate
 * button, then fades the whole group in. Tabs only switch which page is shown; all four exist for
 * the whole visit. Leaving stops the controls, fades the group out and hands over to the callback
 * that ends the visit. Sounds, saved settings and screen state are reached through the shared
 * services.
 */
#include "parents/parentsMenu.h"

#include "core/analytics.h"
#include "engine/links.h"
#include "parents/menuTabs.h"
#include "parents/supportMail.h"

namespace pemberlin {
namespace {

constexpr Millis fadeTime = 700ms;

} // namespace

// The initialisers read game and parentsMenuGroup, so those members must stay declared ahead of
// the ones built from them. The tabs stand 86 apart around halfW: at -129, -43, 43 and 129.
ParentsMenu::ParentsMenu(ParentsServices services, const Platform& platform, const BuildSettings& version,
                         const Setup& setup, Callback closed)
    : game(std::move(services)), platform(platform), version(version), closed(std::move(closed)),
      parentsMenuGroup(game.engine.stage.newGroup()),
      pagesGroup(game.engine.stage.newGroup(parentsMenuGroup)),
      support(game, setup.layout, pagesGroup, "Support", halfW + 129),
      games(game, setup.layout, pagesGroup, "Games", halfW + 43),
      settings(game, setup.layout, pagesGroup, "Settings", halfW - 43),
      about(game, setup.layout, pagesGroup, "About", halfW - 129), controls(game), scope(game.engine) {
    Stage& stage = game.engine.stage;
    // The group for the pages is already in the menu's group, so the background, added later, has
    // to be sent behind it.
    stage.newImage(parentsMenuGroup, "Images/UI/forParentsBG.png", {840, 398}, stageCentre)->toBack();
    buildPages(setup.links);

    const Node back = stage.newImage(parentsMenuGroup, "Images/UI/forParentsBackButton.png", {20, 32},
                                     setup.backButton - Point{0, 4});
    controls.addButton(back, [this] {
        closeParentsMenu();
        game.speaker.playBack();
        logAnalyticEvent("Closed options");
    });
    if (setup.layout.hasRateButton) {
        addRateButton(setup.layout.metrics, setup.links.rateThisAppURL);
    }
    openParentsMenu();
}

void ParentsMenu::buildPages(const ParentsLinks& links) {
    const auto sendEmail = [this] {
        logAnalyticEvent("parentsMenuButton-contact");
        platform.system.composeMail(supportMail(platform.device, version));
    };
    // The address is copied into the callback, because the links are only borrowed while the
    // constructor runs.
    const auto openPrivacyPage = [this, url = links.privacyPolicy] {
        logAnalyticEvent("parentsMenuButton-privacy");
        // A link that is not accepted as a web or store link is replaced by the address that the
        // page itself shows.
        platform.system.openURL(isWebOrStoreLink(url) ? url : "https://" + version.privacyAddress);
    };
    setupSupportTab(support, controls, {version.supportAddress, sendEmail},
                    {version.privacyAddress, openPrivacyPage});
    setupGamesTab(games, controls, game.saveData);
    setupSettingsTab(settings, controls, game.saveData.savedData, game.speaker);
    setupAboutTab(about);

    // The page is captured by reference, which holds because the pages are members and live as
    // long as the menu.
    const auto addTab = [this](const MenuPage& page, std::string_view event) {
        controls.addButton(page.tab(), [this, &page, event] {
            show(page);
            game.speaker.playClick();
            logAnalyticEvent(event);
        });
    };
    addTab(about, "Touched options about");
    addTab(settings, "Touched options settings");
    addTab(games, "Touched options games");
    addTab(support, "Touched options support");
    show(about);
}

void ParentsMenu::addRateButton(const ScreenMetrics& metrics, std::string url) {
    const Node rate = game.engine.stage.newImage(parentsMenuGroup, "Images/UI/rateButton.png", {112, 108},
                                                 {halfW, metrics.screenBottom() - 56});
    controls.addButton(rate, [this, url = std::move(url)] {
        platform.system.openURL(url);
        game.speaker.playClick();
        logAnalyticEvent("Touched options rate");
    });
}

// Pages are compared by address, so the argument must be one of the menu's own four.
void ParentsMenu::show(const MenuPage& shown) {
    for (MenuPage* page : pages()) {
        page->setShown(page == &shown);
    }
}

void ParentsMenu::setCoveredContentAlpha(double alpha) {
    for (const MenuPage* page : pages()) {
        page->content()->alpha = page->isShown() ? 1 : alpha;
    }
}

void ParentsMenu::openParentsMenu() {
    game.screens.enter(ScreenState::parentsMenu);
    parentsMenuGroup->alpha = 0;
    setCoveredContentAlpha(0);
    // Covered pages get their content back only once the front page is opaque. Input stays closed
    // for the same length of time.
    scope.tween(parentsMenuGroup, fadeTime, Ease::outExpo).alpha(1).then([this] {
        setCoveredContentAlpha(1);
    });
    game.gate.closeFor(scope, fadeTime);
}

// Listening stops before the fade, so a second tap on back cannot start it again. The callback may
// destroy the menu, so nothing may follow it; the back button's sound and log entry still run in
// time, as the fade has only begun.
void ParentsMenu::closeParentsMenu() {
    game.gate.makeButtonsInactive();
    controls.stopListening();
    setCoveredContentAlpha(0);
    scope.tween(parentsMenuGroup, fadeTime, Ease::outExpo).alpha(0).then(closed);
}

} // namespace pemberlin
