// The Settings tab: the switches for music, sound effects and promotion buttons.
#include "parents/menuTabs.h"
#include "parents/menuTexts.h"

namespace pemberlin {

void setupSettingsTab(MenuPage& page, MenuControls& controls, SavedData& savedData, Speaker& speaker) {
    constexpr Size box{MenuPage::columnWidth, 80};
    page.makeFixed(181, 224);
    page.addText(menuTexts::settings, box, {MenuPage::margin, 0});

    const auto addRow = [&](std::string_view label, double y, std::optional<bool> isOn, auto switched) {
        page.addText(label, box, {MenuPage::margin, y}, 16);
        controls.addSwitch(page, {halfW + 135, y - 30}, 1, isOn, switched);
    };
    addRow("Music", 75, savedData.enableMusic, [&savedData, &speaker](bool isOn) {
        savedData.enableMusic = isOn;
        // The music plays on while it is off. Of its two layers, only the strip's is to be heard here.
        speaker.setVolume(sAudio.mMenu, isOn ? 1 : 0);
        speaker.setVolume(sAudio.mMenu2, 0);
    });
    addRow("Sound Effects", 108, savedData.enableSounds,
           [&savedData](bool isOn) { savedData.enableSounds = isOn; });
    addRow("Promo Buttons", 141, savedData.enablePromo,
           [&savedData](bool isOn) { savedData.enablePromo = isOn; });
}

} // namespace pemberlin
