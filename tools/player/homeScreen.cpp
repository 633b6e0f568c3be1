/*
 * Finds its way on the home screen by swiping the strip of cards and looking at which card's
 * picture is in the middle. The helpers that move the strip wait for it to rest before they read
 * it again, since a moving card may not be centred yet. A step that does not lead where it should
 * throws.
 */
#include "player/homeScreen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pemberlin {
namespace {

constexpr auto cardImages = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"title", "slideTitle.png"},
    {"shark", "slideShark.png"},
    {"cat", "slideCat.png"},
    {"penguin", "slidePenguin.png"},
    {"toyBox", "selectScreenToyBoxBG.png"},
});

void require(bool holds, const std::string& failure) {
    if (!holds) {
        throw std::runtime_error(failure);
    }
}

std::vector<double> cardPositions(const Harness& game) {
    std::vector<double> positions;
    for (const auto& [name, image] : cardImages) {
        for (const Shown& card : game.findAll(image)) {
            positions.push_back(card.node->contentPosition().x);
        }
    }
    return positions;
}

void swipeUntil(GameHarness& game, std::string_view card, int direction) {
    // Allows as many swipes as there are cards, five, and throws if the card has still not come to
    // the middle.
    for (std::size_t swipes = 0; centredCard(game) != card; ++swipes) {
        require(swipes < cardImages.size(), "the strip has no card \"" + std::string(card) + "\"");
        swipeStrip(game, direction);
        waitForStrip(game);
    }
}

} // namespace

void waitForStrip(GameHarness& game) {
    game.waitForInput();
    std::vector<double> before;
    const auto isAtRest = [&] {
        const std::vector<double> now = cardPositions(game);
        // `std::exchange` stores the new positions and hands back the former ones, so this holds
        // once two successive checks find the same positions. With no cards in sight it does not
        // count as rest.
        return !now.empty() && now == std::exchange(before, now);
    };
    game.step();
    require(game.waitUntil(isAtRest, 10s), "the strip does not come to rest");
}

std::string centredCard(const Harness& game) {
    for (const auto& [name, image] : cardImages) {
        for (const Shown& card : game.findAll(image)) {
            // The middle is at x 276, and a card may be less than 25 off: 290 counts, 301 does
            // not.
            if (std::abs(card.centre().x - 276) < 25) {
                return std::string(name);
            }
        }
    }
    return "";
}

void swipeStrip(Harness& game, int direction) {
    // A direction of 1 drags from x 316 to 196, which moves the strip left and brings in the card
    // on the right; -1 does the reverse.
    game.drag({256 + 60.0 * direction, 150}, {256 - 60.0 * direction, 150}, 100ms);
}

void reachTitle(GameHarness& game) {
    waitForStrip(game);
    while (game.state() == ScreenState::toyBox) {
        game.tap(Point{20, 200});
        waitForStrip(game);
    }
    if (centredCard(game) == "toyBox" && game.state() == ScreenState::title) {
        swipeUntil(game, "title", 1);
    } else if (centredCard(game) != "title") {
        game.tap("homeButton.png");
        waitForStrip(game);
    }
    require(centredCard(game) == "title", "the home button does not lead to the title");
}

void goToCard(GameHarness& game, Character character) {
    waitForStrip(game);
    if (centredCard(game) != nameOf(character)) {
        swipeUntil(game, nameOf(character), 1);
    }
}

void openToyBox(GameHarness& game) {
    reachTitle(game);
    swipeStrip(game, -1);
    waitForStrip(game);
    swipeUntil(game, "toyBox", 1); // with every game off it lies to the right
    game.tap("selectScreenToyBoxFront.png");
    game.waitForInput();
}

void startLesson(GameHarness& game, Game level) {
    const auto ownsIt = [level](Character guide) { return std::ranges::count(gamesOf(guide), level) > 0; };
    // The result is used without a check, so every game must belong to one of the characters.
    goToCard(game, *std::ranges::find_if(allCharacters, ownsIt));
    game.tap(tileImage(level));
    require(game.state() == ScreenState::game, "the tile starts no lesson");
    waitForLesson(game, level);
}

void waitForLesson(GameHarness& game, Game level) {
    // The lesson counts as begun once its tile is gone from the screen.
    require(game.waitUntil([&] { return !game.shows(tileImage(level)); }, 5s), "the lesson does not begin");
}

std::string tileImage(Game level) {
    return "game" + std::to_string(numberOf(level)) + ".png";
}

} // namespace pemberlin
