// What is on the four pages of the parents' menu.
#pragma once

#include "parents/menuControls.h"

namespace pemberlin {

/// A letter to parents, and help on every game.
void setupAboutTab(MenuPage& page);

/// The switches for music, sound effects and promotion buttons.
void setupSettingsTab(MenuPage& page, MenuControls& controls, SavedData& savedData, Speaker& speaker);

/// A switch for each game. One that the record holds no boolean for is switched on, and saved.
void setupGamesTab(MenuPage& page, MenuControls& controls, SaveData& saveData);

/// An address as it is shown, and what a tap on it does.
struct SupportLink {
    std::string_view address;
    Callback open;
};

/// A quick fix, the support address and the privacy notice.
void setupSupportTab(MenuPage& page, MenuControls& controls, SupportLink contact, SupportLink privacy);

} // namespace pemberlin
