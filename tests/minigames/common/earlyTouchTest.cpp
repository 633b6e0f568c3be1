// A touch at any moment of a turn's opening, wrong or right, on whatever the child can touch, leaves no turn
// without its question: the word that it turns on is heard whole, or the touch has won the turn. What is
// asked again waits until what the touch brought has been said.
#include "core/screenMetrics.h"
#include "core/settingsAudio.h"
#include "host/audio/soundLength.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "player/sequenceBoard.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

constexpr Point guideStrip{halfW - 135, halfH + 60};

/// A sound as it was heard: from its start to where it stopped, or would play out.
struct Spell {
    std::string sound; ///< its bare name
    int channel;
    Millis from;
    Millis to;
    bool isWhole = true;

    bool sounds(Millis at) const { return from <= at && at < to; }
};

std::string bareName(const std::string& path) {
    const std::size_t slash = path.rfind('/') + 1;
    return path.substr(slash, path.rfind('.') - slash);
}

/// Steps the game, touching once on the way, and notes the sounds of the voices, effects, prompts and the
/// row's answers, until the time is up or `isWon` holds.
std::vector<Spell> listen(GameHarness& game, Millis time, Millis touchAt, const std::function<void()>& touch,
                          const std::function<bool()>& isWon) {
    std::vector<Spell> spells;
    std::map<int, std::size_t> open;
    const Millis end = game.now() + time;
    bool hasTouched = false;
    while (game.now() < end && !isWon()) {
        const std::map<int, BusyChannel> busy = game.channels();
        for (const auto& [channel, index] : std::map(open)) {
            const auto now = busy.find(channel);
            if (now == busy.end() || bareName(now->second.sound) != spells[index].sound) {
                spells[index].isWhole = game.now() >= spells[index].to - 20ms;
                spells[index].to = game.now();
                open.erase(channel);
            }
        }
        for (const auto& [channel, playing] : busy) {
            const bool isHeard = channel >= sAudio.gameButton1.c && channel <= sAudio.gameInstructions3.c;
            if ((isHeard || channel == sAudio.gameExtra1.c) && !open.contains(channel)) {
                const auto bytes = game.platform().storage.read(Folder::resources, playing.sound);
                const Millis length = bytes ? soundLengthOf(*bytes).value_or(0ms) : 0ms;
                open[channel] = spells.size();
                spells.push_back({bareName(playing.sound), channel, game.now(), game.now() + length});
            }
        }
        if (!hasTouched && game.now() >= touchAt) {
            hasTouched = true;
            touch();
        }
        game.step();
    }
    return spells;
}

std::string told(const std::vector<Spell>& spells) {
    std::ostringstream text;
    for (const Spell& spell : spells) {
        text << spell.sound << " on " << spell.channel << " " << spell.from.count() << "-" << spell.to.count()
             << (spell.isWhole ? "\n" : " cut\n");
    }
    return text.str();
}

/// The middle of a container that holds so many items and has come into sight; nothing while none has.
std::optional<Point> containerHolding(const Harness& game, int count) {
    for (const ContainerShown& container : containersShown(game)) {
        if (container.count == count && container.hasArrived) {
            return container.centre;
        }
    }
    return std::nullopt;
}

/// Taps a dot by its number, once it shows.
void tapDot(Harness& game, int number) {
    for (const WrittenNumber& label : writtenNumbers(game)) {
        if (label.value == number) {
            game.tap(label.bounds.centre());
        }
    }
}

struct Opening {
    std::string_view name;
    Game game;
    Record record;
    std::string_view key; ///< in the name of the word that the question turns on
    std::string_view won; ///< a sound that only the winning touch brings
    std::vector<std::pair<std::string_view, void (*)(GameHarness&)>> touches;
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.name;
}

Record onStep(int step) {
    Record record;
    record.more = R"({"game2CurMode": )" + std::to_string(step) + "}";
    return record;
}

const std::array openings{
    Opening{"BubblePop",
            Game::bubblePop,
            Record{.stars = 1},
            "two",
            "corner", // one and two, two asked for
            {{"wrong",
              [](GameHarness& game) {
                  if (const auto at = containerHolding(game, 1)) {
                      game.tap(*at);
                  }
              }},
             {"right",
              [](GameHarness& game) {
                  if (const auto at = containerHolding(game, 2)) {
                      game.tap(*at);
                  }
              }},
             {"bubble",
              [](GameHarness& game) {
                  game.tap(Point{halfW - 135, halfH - 104});
              }},
             {"strip", [](GameHarness& game) { game.tap(guideStrip); }}}},
    Opening{"FindTheNumber",
            Game::findTheNumber,
            onStep(5),
            "three",
            "bubblesSmall", // three, and then two
            {{"wrong",
              [](GameHarness& game) {
                  if (game.shows("shark2.png")) {
                      game.tap("shark2.png");
                  }
              }},
             {"right",
              [](GameHarness& game) {
                  if (game.shows("shark3.png")) {
                      game.tap("shark3.png");
                  }
              }},
             {"strip", [](GameHarness& game) { game.tap(guideStrip); }}}},
    Opening{"ConnectTheDots",
            Game::connectTheDots,
            Record{.stage = ProgressStage::stage33},
            "InOrder",
            "",
            {{"wrong",
              [](GameHarness& game) { tapDot(game, static_cast<int>(game.findAll("circle*").size()) + 2); }},
             {"right",
              [](GameHarness& game) { tapDot(game, static_cast<int>(game.findAll("circle*").size()) + 1); }},
             {"strip", [](GameHarness& game) { game.tap(guideStrip); }}}},
};

class EarlyTouches : public testing::TestWithParam<Opening> {};

INSTANTIATE_TEST_SUITE_P(, EarlyTouches, testing::ValuesIn(openings), testing::PrintToStringParamName());

TEST_P(EarlyTouches, LeaveNoTurnWithoutItsQuestionAndAskAgainOnlyInQuiet) {
    const Opening& opening = GetParam();
    for (const auto& [where, touch] : opening.touches) {
        for (Millis at = 0ms; at <= 3000ms; at += 50ms) {
            SCOPED_TRACE(std::string(where) + " at " + std::to_string(at.count()) + " ms");
            GameHarness game({.savedData = opening.record});
            startLesson(game, opening.game);
            game.forgetEvents();
            const Millis touched = game.now() + at;
            const auto isWon = [&] {
                return !opening.won.empty() && std::ranges::count(game.heard(), opening.won) > 0;
            };
            const std::vector<Spell> spells = listen(
                game, at + 8s, touched, [&] { touch(game); }, isWon);

            const bool isHeard = std::ranges::any_of(spells, [&](const Spell& spell) {
                return spell.sound.find(opening.key) != std::string::npos && spell.isWhole;
            });
            EXPECT_TRUE(isWon() || isHeard) << told(spells);
            if (where == "strip") {
                continue; // the guide asks at once, whatever else is said, as it always has
            }
            for (const Spell& asked : spells) {
                if (asked.from > touched && asked.channel >= sAudio.gameInstructions1.c) {
                    for (const Spell& other : spells) {
                        const bool isLine = other.channel <= sAudio.gameButton3.c ||
                                            other.sound == "incorrect" ||
                                            other.channel == sAudio.gameExtra1.c;
                        EXPECT_FALSE(isLine && other.sounds(asked.from) && other.from < asked.from)
                            << asked.sound << " over " << other.sound << "\n"
                            << told(spells);
                    }
                }
            }
        }
    }
}

TEST(WhatsMissing, AsksAgainOnlyOnceTheRowHasAnsweredATouch) {
    GameHarness game({.savedData = Record{.stars = 2}});
    startLesson(game, Game::whatsMissing);
    ASSERT_TRUE(
        game.waitUntil([&] { return game.buttonsActive() && SequenceBoard(game).choices.size() >= 2; }));
    game.wait(500ms);
    const SequenceBoard board(game);
    ASSERT_TRUE(game.channels().contains(sAudio.gameInstructions1.c)) << "the question is under way";
    const std::vector<Spell> spells = listen(
        game, 5s, game.now(),
        [&] {
            const Point choice = board.choices.front().bounds.centre();
            game.touch(TouchPhase::began, choice); // taken up before the question is heard, and let go
            game.step();
            game.touch(TouchPhase::ended, choice);
            game.wait(300ms);
            game.tap(board.gaps().front().at); // the gap answers "what's missing?"
        },
        [] { return false; });
    const auto answer = std::ranges::find(spells, sAudio.gameExtra1.c, &Spell::channel);
    ASSERT_NE(answer, spells.end()) << told(spells);
    const auto askedAgain = std::ranges::find_if(spells, [&](const Spell& spell) {
        return spell.channel == sAudio.gameInstructions1.c && spell.from > answer->from;
    });
    ASSERT_NE(askedAgain, spells.end()) << told(spells);
    EXPECT_GE(askedAgain->from, answer->to) << told(spells);
}

} // namespace
} // namespace pemberlin
