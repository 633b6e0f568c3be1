// The Games tab: a switch for each game, grouped by the concept that it teaches.
#include "parents/menuTabs.h"

namespace pemberlin {
namespace {

// Positions count from the middle of the bar's top edge.

constexpr auto dividers = std::to_array<Box>({
    Box::around({-55, 120}, {225, 1}),
    Box::around({-57.2, 120}, {1, 200}),
    Box::around({57.5, 120}, {1, 200}),
});

struct Title {
    std::string_view text;
    Point at;
};

constexpr auto titles = std::to_array<Title>({
    {"Introduction", {-115, 25}},
    {"Counting", {0, 25}},
    {"Sequences", {115, 25}},
    {"Identification", {-115, 135}},
    {"Cardinality", {0, 135}},
});

struct Row {
    Game game;
    Point icon;
};

// The size is fixed by `gameCount`. Too many rows fail to compile, but a missing one compiles and
// leaves a zeroed row at the end.
constexpr std::array<Row, gameCount> rows{{
    {Game::findTheNumber, {-115, 65}},
    {Game::letsCount, {-27, 65}},
    {Game::pickEmUp, {27, 65}},
    {Game::whatsMissing, {88, 65}},
    {Game::connectTheDots, {142, 65}},
    {Game::peekABoo, {-142, 175}},
    {Game::puzzleFun, {-88, 175}},
    {Game::bubblePop, {-27, 175}},
    {Game::tallyUp, {27, 175}},
}};

} // namespace

// The page gets its content group from `makeFixed`, so that call must precede everything that is
// put on the page.
void setupGamesTab(MenuPage& page, MenuControls& controls, SaveData& saveData) {
    page.makeFixed(154, 204);
    for (const Box& line : dividers) {
        page.stage().newRect(page.content(), {line.width(), line.height()}, line.centre())->alpha = 0.5;
    }
    for (const Title& title : titles) {
        page.addCaption(title.text, title.at);
    }
    for (const Row& row : rows) {
        // A reference into the record, which the switch's callback keeps. The record must
        // therefore stay in place for as long as the controls can be pressed.
        GameSwitch& stored = saveData.savedData.switchOf(row.game);
        // The switch shows two states, so a stored value other than off is turned into on before
        // it is displayed.
        if (stored != GameSwitch::off) {
            stored = GameSwitch::on;
        }
        page.addImage("Images/UI/game" + std::to_string(numberOf(row.game)) + ".png", {200, 180}, row.icon,
                      0.25);
        controls.addSwitch(page, row.icon + Point{0, 35}, 0.6, stored == GameSwitch::on,
                           [&stored](bool isOn) { stored = isOn ? GameSwitch::on : GameSwitch::off; });
    }
    // Stores the values settled in the loop, even if no switch is ever pressed. Later changes are
    // saved by the button itself.
    saveData.save();
}

} // namespace pemberlin
