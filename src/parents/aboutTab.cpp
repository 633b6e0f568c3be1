// The About tab: a letter to parents, and a paragraph of help on each game and on the prizes.
#include "parents/menuTabs.h"
#include "parents/menuTexts.h"

namespace pemberlin {
namespace {

constexpr double margin = MenuPage::margin;
constexpr double instructionsY = 150;

struct Icon {
    std::string_view path;
    Size size;
    double scale;
};

constexpr Icon gameIcon(std::string_view path) {
    return {path, {200, 180}, 0.31};
}

constexpr Icon topicIcon(std::string_view path) {
    return {path, {96, 84}, 0.63};
}

struct HelpEntry {
    Icon icon;
    std::string_view text;
    double iconY;             ///< from the heading
    double besideHeight = 56; ///< of the lines beside the icon
};

constexpr auto helpEntries = std::to_array<HelpEntry>({
    {gameIcon("Images/UI/game2.png"), menuTexts::findTheNumber, 45},
    {gameIcon("Images/UI/game8.png"), menuTexts::peekABoo, 177},
    {gameIcon("Images/UI/game5.png"), menuTexts::puzzleFun, 308.5},
    {gameIcon("Images/UI/game1.png"), menuTexts::letsCount, 440},
    {gameIcon("Images/UI/game4.png"), menuTexts::pickEmUp, 590},
    {gameIcon("Images/UI/game3.png"), menuTexts::bubblePop, 703, 55},
    {gameIcon("Images/UI/game9.png"), menuTexts::whatsMissing, 853, 55},
    {gameIcon("Images/UI/game6.png"), menuTexts::connectTheDots, 1000, 55},
    {gameIcon("Images/UI/game7.png"), menuTexts::tallyUp, 1150, 55},
    {topicIcon("Images/UI/earningPrizesIcon.png"), menuTexts::earningPrizes, 1280.5},
    {topicIcon("Images/UI/toyBoxIcon.png"), menuTexts::toyBox, 1393.5},
    {topicIcon("Images/UI/collectingAllToysIcon.png"), menuTexts::collectingToys, 1470.5},
    {topicIcon("Images/UI/progressMetersIcon.png"), menuTexts::progressMeters, 1547.5},
});

/// How many characters the first lines of a text hold, with the blank at which each broke.
std::size_t lengthOfLines(const TextBlock& block, std::size_t count) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < std::min(count, block.lines.size()); ++i) {
        length += block.lines[i].text.size() + 1;
    }
    return length;
}

/// The paragraph flows round its icon: three lines beside it, and the rest below.
void addEntry(const MenuPage& page, const HelpEntry& entry) {
    const double iconY = instructionsY + entry.iconY;
    page.addImage(entry.icon.path, entry.icon.size, {margin + 29, iconY}, entry.icon.scale);

    const Node beside = page.addText(entry.text, {280, 180}, {margin + 64, iconY + 62});
    const std::size_t split = lengthOfLines(*beside->textBlock(), 3);
    if (split < entry.text.size()) {
        page.stage().setText(beside, entry.text.substr(0, split - 1));
        page.addText(entry.text.substr(split), {MenuPage::columnWidth, 180},
                     {margin, beside->y + entry.besideHeight});
    }
}

} // namespace

void setupAboutTab(MenuPage& page) {
    page.makeScrolling(120);
    page.addHeading("Dear Parents and Teachers,", 35);
    page.addText(menuTexts::letter, {MenuPage::columnWidth, 80}, {margin, 90});
    page.addHeading("Instructions", instructionsY);
    for (const HelpEntry& entry : helpEntries) {
        addEntry(page, entry);
    }
}

} // namespace pemberlin
