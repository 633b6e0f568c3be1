/*
 * Drives a lesson by repeating one cycle: look at the scene and the sound journal, make at most
 * one move, wait. `Player` handles what is common to the games, namely input, the gift and the
 * waiting, and leaves the rest to the move function of its `KnownGame`. The free functions below
 * it turn images and journal entries into numbers, items and containers for those move functions.
 * They work from the scene and journal afresh on each call, so their results are snapshots and go
 * stale once the game steps on.
 */
#include "player/player.h"

#include "core/soundFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace pemberlin {
namespace {

/// A quick child's pause between two moves.
constexpr Millis thinkingTime = 200ms;

constexpr std::string_view largeGift = "meterGiftLarge1.png";

// "Images/shark7.png" gives "shark7". Without a slash `rfind` returns `npos`, and adding 1 wraps
// to 0, so nothing is removed; without a dot the whole name stays. The result is a view into
// `path` and must not outlive it.
std::string_view bareName(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

/// The place in the journal of the latest sound that is one of `names`.
std::optional<std::size_t> findLatest(const Harness& game, std::initializer_list<std::string_view> names) {
    const auto& entries = game.host().journal.entries;
    // The comparison happens before the decrement, so the body sees the last index down to 0, and
    // an empty journal is skipped although the index is unsigned.
    for (std::size_t place = entries.size(); place-- > 0;) {
        const auto* started = std::get_if<SoundStarted>(&entries[place]);
        if (started != nullptr && std::ranges::find(names, bareName(started->sound)) != names.end()) {
            return place;
        }
    }
    return std::nullopt;
}

const KnownGame& knownGame(Game level) {
    const auto games = knownGames();
    const auto found = std::ranges::find(games, level, &KnownGame::game);
    if (found == games.end()) {
        throw std::logic_error("The player does not know game " + std::to_string(numberOf(level)));
    }
    return *found;
}

} // namespace

Player::Player(GameHarness& game, Game level) : game(game), known(knownGame(level)) {}

bool Player::move(Answer answer) {
    if (game.state() != ScreenState::game || !game.buttonsActive()) {
        return false;
    }
    // The gift comes before the game's own move and is tapped whatever answer was wanted.
    if (game.shows(largeGift)) {
        game.tap(largeGift);
        return true;
    }
    return !game.shows("starburst.png") && known.move(game, answer);
}

void Player::playUntil(const std::function<bool()>& condition, Millis limit) {
    const Millis deadline = game.now() + limit;
    while (!condition()) {
        if (game.now() > deadline) {
            throw std::runtime_error("The player is stuck in " + std::string(known.name) +
                                     " with:" + game.screenAsText());
        }
        // The result is ignored on purpose of the loop: with no move to make, the round is just a
        // pause of `thinkingTime`, after which the player looks again. The limit is measured on
        // the game's clock.
        move();
        if (game.waitUntil(condition, thinkingTime)) {
            return;
        }
    }
}

void Player::answer(Answer answer) {
    // The condition itself makes the move. It stays false while there is none, and the first move
    // made ends the wait.
    if (!game.waitUntil([&] { return move(answer); })) {
        throw std::runtime_error("The player finds no move in " + std::string(known.name));
    }
}

void Player::winTurn() {
    const auto latestWin = [this] { return findLatest(game, {"clapping", "dingDing"}); };
    // `before` is captured once, at the start, so praise from an earlier turn does not count.
    // Places in the journal are compared, not names, so a second "clapping" is still seen as new.
    playUntil([&, before = latestWin()] { return latestWin() != before; });
}

void Player::playUntilGift() {
    playUntil([this] { return game.buttonsActive() && game.shows(largeGift); });
}

void Player::winLesson() {
    playUntil([this] { return game.state() != ScreenState::game; }, 600s);
    game.waitForInput();
}

std::optional<int> numberAfter(std::string_view stem, std::string_view path) {
    const std::string_view name = bareName(path);
    int number = 0;
    // The digits must reach the end of the name: for the stem "shark", "shark7" gives 7, while
    // "shark" and "shark7b" give nothing.
    if (!name.starts_with(stem) || name.size() == stem.size() ||
        std::from_chars(name.begin() + stem.size(), name.end(), number).ptr != name.end()) {
        return std::nullopt;
    }
    return number;
}

std::optional<SoundStarted> lastHeard(const Harness& game, std::initializer_list<std::string_view> names) {
    const auto place = findLatest(game, names);
    return place ? std::optional(std::get<SoundStarted>(game.host().journal.entries[*place])) : std::nullopt;
}

std::optional<int> numberSaid(const SoundStarted& started) {
    for (const auto& voice : {soundFiles::numbers, soundFiles::numbersInSecondVoice}) {
        // The lists are in counting order, so the word at index 0 means 1. Both sides are compared
        // by bare name.
        const auto* const word = std::ranges::find(voice, bareName(started.sound), bareName);
        if (word != voice.end()) {
            return static_cast<int>(word - voice.begin()) + 1;
        }
    }
    return std::nullopt;
}

std::optional<int> numberAskedWith(const Harness& game, std::initializer_list<std::string_view> leadIns) {
    const auto& entries = game.host().journal.entries;
    // Starting at the latest lead-in keeps the number of an earlier question from being returned.
    // With no lead-in the loop starts at the end and yields nothing.
    for (std::size_t place = findLatest(game, leadIns).value_or(entries.size()); place < entries.size();
         ++place) {
        const auto* started = std::get_if<SoundStarted>(&entries[place]);
        if (const auto number = started != nullptr ? numberSaid(*started) : std::nullopt) {
            return number;
        }
    }
    return std::nullopt;
}

std::vector<WrittenNumber> writtenNumbers(const Harness& game) {
    std::vector<WrittenNumber> numbers;
    std::optional<Shown> loneOne;
    // Relies on the order of drawing: `loneOne` holds a 1 only if it was the image just before. A
    // following 0 or 1 that is nearer than its own width turns that entry into 10 or 11. A 1
    // followed by a 2 stays two numbers, and any other image in between breaks the pair.
    for (const Shown& shown : game.scene()) {
        if (!shown.image.ends_with("Digit.png")) {
            loneOne.reset();
            continue;
        }
        const int digit = bareName(shown.image).front() - '0';
        const bool isBesideOne =
            loneOne && distance(loneOne->centre(), shown.centre()) < shown.bounds.width();
        if (digit <= 1 && isBesideOne) {
            numbers.back() = {10 + digit, loneOne->bounds.joined(shown.bounds), shown.tint};
            // The pair is complete, so a third digit must not join it.
            loneOne.reset();
        } else {
            numbers.push_back({digit, shown.bounds, shown.tint});
            loneOne = digit == 1 ? std::optional(shown) : std::nullopt;
        }
    }
    return numbers;
}

std::vector<NumeralShown> numeralsShown(const Harness& game) {
    std::vector<NumeralShown> numerals;
    for (const Shown& shown : game.scene()) {
        for (const char* set : {"colorful", "shark", "penguin", "aquarium"}) {
            if (const auto value = numberAfter(set, shown.image); value && shown.alpha > 0.99) {
                numerals.push_back({*value, shown.centre(), game.pointOn(shown)});
            }
        }
    }
    return numerals;
}

std::vector<Shown> itemsShown(const Harness& game) {
    std::vector<Shown> items = game.scene();
    std::erase_if(items, [](const Shown& shown) {
        std::string_view name = bareName(shown.image);
        // Cutting at the first digit lets numbered pictures of one item match a single id.
        name = name.substr(0, name.find_first_of("0123456789"));
        const bool isItem = std::ranges::count(soundFiles::items, name, &soundFiles::ItemWords::id) > 0;
        return !isItem || shown.alpha < 0.99 || shown.image.find("Particles/") != std::string::npos;
    });
    return items;
}

std::vector<ContainerShown> containersShown(const Harness& game) {
    // A container is drawn right before the items that it holds.
    std::vector<ContainerShown> containers;
    const std::vector<Shown> items = itemsShown(game);
    for (const Shown& shown : game.scene()) {
        // Narrower images with this prefix are not containers.
        if (shown.image.starts_with("Images/pop") && shown.bounds.width() > 80) {
            const bool hasArrived = game.engine().stage.viewport().visible.contains(shown.centre());
            // The count starts at 0 and grows with each item drawn before the next container.
            // Items drawn ahead of the first container belong to none. They are matched by node,
            // since several can share an image.
            containers.push_back({shown.centre(), 0, hasArrived});
        } else if (!containers.empty() && std::ranges::count(items, shown.node, &Shown::node) > 0) {
            ++containers.back().count;
        }
    }
    return containers;
}

// Returns with the finger still down, so the caller must send the ending touch. Some moves look at
// the scene in between to see whether anything followed.
void hold(Harness& game, Point from, Point to) {
    game.touch(TouchPhase::began, from);
    game.touch(TouchPhase::moved, to);
    game.wait(500ms);
}

void carry(Harness& game, Point from, Point to, TouchPhase ending) {
    hold(game, from, to);
    game.touch(ending, to);
}

int starsShown(const Harness& game) {
    return static_cast<int>(game.findAll("meterStar.png").size());
}

} // namespace pemberlin
