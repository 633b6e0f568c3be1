// The grown-ups' screen behind the parental gate. It is built anew for every visit, so it always shows the
// settings as they are saved.
#pragma once

#include "core/version.h"
#include "parents/menuControls.h"

#include <array>

namespace pemberlin {

/// Where the menu's links lead. Either may be empty.
struct ParentsLinks {
    std::string rateThisAppURL{};
    std::string privacyPolicy{};
};

/// One visit.
class ParentsMenu {
public:
    struct Setup {
        MenuPage::Layout layout;
        Point backButton; ///< where the in-game back button stands
        ParentsLinks links;
    };

    /// Builds the screen and fades it in. When it has been left and has faded out it calls `closed`, which
    /// is to destroy it.
    ParentsMenu(ParentsServices services, const Platform& platform, const BuildSettings& version,
                const Setup& setup, Callback closed);

private:
    void buildPages(const ParentsLinks& links);
    void addRateButton(const ScreenMetrics& metrics, std::string url);
    void show(const MenuPage& shown);
    std::array<MenuPage*, 4> pages() { return {&support, &games, &settings, &about}; }

    /// While the menu fades, the pages behind the front one would show through it as a jumble.
    void setCoveredContentAlpha(double alpha);

    void openParentsMenu();
    void closeParentsMenu();

    ParentsServices game;
    const Platform& platform;
    const BuildSettings& version;
    Callback closed;

    OwnedNode parentsMenuGroup;
    Node pagesGroup;
    MenuPage support;
    MenuPage games;
    MenuPage settings;
    MenuPage about;
    MenuControls controls;
    Scope scope;
};

} // namespace pemberlin
