/*
 * Plays the game at random from a seed and checks its rules as game time passes. The loop in
 * `play` lets `act` draw one weighted habit after another, and the habits send touches and keys
 * and then let time go by through `pass`, which calls `look` after each slice. `look` compares the
 * screen, the saved record, the journal of events and the sounds with what was seen before, and
 * throws a `Failure` when a rule is broken. `play` turns that into the report's text. The random
 * draws come from one engine, so their order is part of what a seed replays.
 */
#include "monkey/monkey.h"

#include "core/json.h"
#include "player/grownUp.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "rewards/giftOptions.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>

namespace pemberlin {
namespace {

/// Longer than any animation that keeps input off: the prize, a ride in the aquarium, a slow start-up.
constexpr Millis longestWithoutInput = 60s;

/// How often the rules are checked while time passes.
constexpr Millis lookEvery = 100ms;

/// The journal is cut back to nothing at a lesson's start; this bounds it in an endless lesson too.
constexpr std::size_t mostJournalEntries = 20'000;

struct RemoteKey {
    std::string_view name;
    int code;
};

/// Every key that a remote, a controller or a phone's back button sends.
constexpr auto remoteKeys = std::to_array<RemoteKey>({
    {"up", 19},
    {"down", 20},
    {"left", 21},
    {"right", 22},
    {"select", 23},
    {"buttonA", 96},
    {"buttonB", 97},
    {"back", 4},
    {"menu", 82},
});

constexpr auto axisTypes = std::to_array<std::string_view>({"x", "y", "leftX", "leftY"});

/// A record that the game cannot read, and one whose known fields are of the wrong type or out of range.
constexpr std::string_view cutOffRecord =
    R"({"enableMusic": true, "gameProgress": [{"progress": 33}, {"prog)";
constexpr std::string_view wrongRecord =
    R"({"enableMusic": "loud", "enableSounds": true, "gameProgress": [{"progress": 250}, 7, null, {"progress": -3}],
        "gameMeterProgress": ["x", 1e308, -5, 75], "meterProgress": {}, "gameProgressCurrent": 1000,
        "gifts": {"catGame1Level1": 3, "infinite1": {"unlocked": "yes"}}, "game2CurMode": 99, "cat2": "maybe",
        "unknownField": [1, 2, 3]})";

// A damaged start depends on the seed: an even one gets the record that breaks off in the middle,
// an odd one gets the record that parses but holds wrong values. Both kinds are therefore met when
// seeds are run in sequence.
std::string startingText(StartingRecord record, std::uint64_t seed) {
    switch (record) {
    case StartingRecord::fresh: return {};
    case StartingRecord::halfWay:
        return Record{.stars = 2,
                      .stages = {33, 66, 0, 33, 100, 0, 66, 33, 0},
                      .toys = {"sharkGame1Level1", "catGame1Level1", "catGame1Level2"}};
    case StartingRecord::complete: return Record{.stage = ProgressStage::stage100, .hasAllToys = true};
    case StartingRecord::damaged: return std::string(seed % 2 == 0 ? cutOffRecord : wrongRecord);
    }
    return {};
}

// Turns an array index into a game. The enumeration counts from 1, so index 0 is the game with
// value 1. Every array of size `gameCount` here is indexed this way.
Game gameAt(std::size_t index) {
    return static_cast<Game>(index + 1);
}

/// What must never be lost, as the saved record has it.
struct Progress {
    std::set<std::string> toys;
    std::array<ProgressStage, gameCount> stages{};
    std::array<double, gameCount> meters{};
    bool isMusicOn = true;

    // A record that says nothing about music counts as music switched on, so `listenForMusic`
    // stays quiet until a record turns it off expressly.
    explicit Progress(SavedData record) : isMusicOn(record.enableMusic.value_or(true)) {
        for (const GiftOption& toy : giftOptions()) {
            if (record.hasEarned(toy.id)) {
                toys.emplace(toy.id);
            }
        }
        for (std::size_t at = 0; at < gameCount; ++at) {
            const Game game = gameAt(at);
            stages.at(at) = record.stageOf(game);
            meters.at(at) = record.meterFillOf(game);
        }
    }
};

// Strips folders and extension, so that "a/b/drumFinish.mp3" gives "drumFinish". Without a slash
// `rfind` gives `npos`, and adding 1 wraps to 0, which removes nothing; without a dot `substr`
// takes all that is left. The result is a view into the caller's text.
std::string_view bareName(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

// A broken rule found by the watching code. `play` catches it along with every other
// `std::exception`, so it ends the run.
class Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Monkey {
public:
    // Members are built in the order of their declaration, so `initialText` is ready before `game`
    // is started with it. The clock comes from the seed as well, to keep a replay the same: seed 1
    // starts at 1'700'000'001, and the remainder keeps the offset below 100'000'000. `run` is kept
    // by reference and must outlive the monkey.
    explicit Monkey(const MonkeyRun& run)
        : run(run), dice(run.seed), initialText(startingText(run.record, run.seed)),
          game({.device = run.device,
                .savedData = initialText,
                .clock = 1'700'000'000 + static_cast<std::int64_t>(run.seed % 100'000'000)}) {}

    MonkeyReport play() {
        try {
            // The game's own clock starts again at each restart, so `report.played` holds the time
            // of the earlier starts and `game.now()` that of the present one. The length is tested
            // between actions only, so the last action may run past it.
            while (report.played + game.now() < run.length) {
                act();
                ++report.actions;
            }
            report.played += game.now();
        } catch (const std::exception& failure) {
            report.played += game.now();
            std::ostringstream text;
            text << "after " << report.played.count() / 1000.0 << " s of play, in " << nameOf(game.state())
                 << ": " << failure.what() << "\nreplay: " << replayCommand(run);
            report.failure = text.str();
        }
        return report;
    }

private:
    // Chance.

    std::uint64_t below(std::uint64_t count) { return dice() % count; }
    // `below(100)` gives 0 to 99, so 0 percent never happens and 100 percent always does.
    bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }
    // The upper 53 bits of a draw, divided by 2 to the power of 53, give a fraction from 0 up to
    // but not including 1, and a double holds each of them exactly. The standard fixes the
    // engine's numbers but not those of its distributions, so this arithmetic keeps the draws
    // alike across standard libraries.
    double between(double least, double most) {
        return least + (most - least) * static_cast<double>(dice() >> 11) / static_cast<double>(1ULL << 53);
    }
    Millis someTime(Millis least, Millis most) { return Millis(between(least.count(), most.count())); }
    /// A finger reaches all that the screen shows, and nothing else.
    Box screen() const { return game.engine().stage.viewport().visible; }

    Point anywhere() {
        const Box box = screen();
        // Values in braces are evaluated from left to right, so x is drawn before y. As arguments
        // in round brackets they could be drawn in either order, and a seed could then give other
        // points.
        return {between(box.left, box.right), between(box.top, box.bottom)};
    }

    /// A point on something on the screen, most often something that can be touched.
    Point something() {
        const Box box = screen();
        std::vector<Box> inSight;
        // Things that reach over the edge are cut to their visible part, so the chosen point lies
        // on the screen. Each thing in sight has the same chance, whatever its size, and an empty
        // scene falls back to any point.
        for (const Shown& thing : game.scene()) {
            if (thing.bounds.overlaps(box)) {
                inSight.push_back(thing.bounds.shared(box));
            }
        }
        if (inSight.empty()) {
            return anywhere();
        }
        const Box& part = inSight[below(inSight.size())];
        return {between(part.left, part.right), between(part.top, part.bottom)};
    }

    // Time, watched.

    void pass(Millis time) {
        while (time > 0ms) {
            const Millis slice = std::min(time, lookEvery);
            game.wait(slice);
            time -= slice;
            look();
        }
    }

    void look() {
        const Millis now = game.now();
        if (run.trace != nullptr && game.state() != shownState) {
            *run.trace << now.count() << " ms: " << nameOf(game.state()) << "\n";
        }
        shownState = game.state();
        report.screens.insert(shownState);
        if (game.buttonsActive()) {
            // Notes the last moment at which input was on. The failure comes at the first look
            // that finds it more than 60 s ago, and one look with input on starts the count again.
            inputLastOn = now;
        } else if (now - inputLastOn > longestWithoutInput) {
            throw Failure("input has been off for " + std::to_string((now - inputLastOn).count() / 1000) +
                          " s");
        }
        followLessons(); // first, for the gift that a change of the record may follow
        lookAtRecord();
        lookForPrizes();
        listenForMusic();
        countLessons();
    }

    /// A prize is seen, or heard as the drum that ends the drumroll.
    void lookForPrizes() {
        const bool isPrizeShown = game.shows("starburst.png");
        // The starburst stays up over many looks, so only its first appearance counts. The drum in
        // `followLessons` may count the same prize once more, which does no harm, because the
        // counter is only tested for having grown.
        giftsOpened += isPrizeShown && !wasPrizeShown ? 1 : 0;
        wasPrizeShown = isPrizeShown;
        for (std::size_t at = 0; at < gameCount; ++at) {
            // A prize counted since the meter last rose settles the matter, even if it was counted
            // before the meter was seen to empty. With 4 gifts at the last rise, a fifth clears
            // the entry. Without one, a meter emptied at 10 s fails at the first look after 13 s.
            if (emptiedAt[at] && giftsOpened > giftsOpenedWhenFull[at]) {
                emptiedAt[at].reset();
            } else if (emptiedAt[at] && game.now() - *emptiedAt[at] > 3s) {
                throw Failure("game " + std::to_string(numberOf(gameAt(at))) +
                              "'s full meter was emptied without a prize");
            }
        }
    }

    void lookAtRecord() {
        std::string text = game.savedText();
        if (text == savedText) {
            return;
        }
        savedText = std::move(text);
        // The record that the run began with is not checked, as it may be one of the damaged ones.
        // From the first text that differs, each change must be readable.
        if (savedText.empty() || savedText == initialText) {
            return;
        }
        if (run.trace != nullptr) {
            *run.trace << game.now().count() << " ms: saved " << savedText << "\n";
        }
        if (!decodeObject(savedText)) {
            throw Failure("the saved record cannot be read: " + savedText.substr(0, 200));
        }
        Progress now(savedRecord(game));
        // The first record read only sets what later ones are compared with, so toys and stars
        // from before it are not counted in the report.
        if (progress) {
            compare(*progress, now);
        }
        progress = std::move(now);
    }

    // Holds two successive records against each other: toys may only be added, stages may only
    // rise, and a meter may fall only from full.
    void compare(const Progress& before, const Progress& after) {
        for (const std::string& toy : before.toys) {
            if (!after.toys.contains(toy)) {
                throw Failure("the toy " + toy + " was lost");
            }
        }
        // No toy is missing at this point, so the later set contains the earlier one, and the
        // difference in size is the number of new toys and cannot be negative.
        report.toys += static_cast<int>(after.toys.size() - before.toys.size());
        for (std::size_t at = 0; at < gameCount; ++at) {
            const std::string which = "game " + std::to_string(numberOf(gameAt(at)));
            if (after.stages[at] < before.stages[at]) {
                throw Failure(which + " fell back a stage");
            }
            // The small tolerance lets a meter that was summed up in fractions still count as
            // full. Only a full meter may drop, and then `lookForPrizes` waits for its prize; a
            // drop from any lower value is a lost star at once.
            if (before.meters[at] >= SavedData::fullMeter - 1e-6 && after.meters[at] < before.meters[at]) {
                // A full meter empties once its gift has been opened, which may hold a toy that was earned
                // before: the prize goes by the tile's place on its card. The prize shows a moment later.
                emptiedAt[at] = game.now();
            } else if (after.meters[at] < before.meters[at]) {
                throw Failure(which + " lost a star: its meter went from " +
                              std::to_string(before.meters[at]) + " to " + std::to_string(after.meters[at]));
            }
            if (after.meters[at] > before.meters[at]) {
                ++report.stars;
                // Taken at every rise of the meter, so after the last one it holds the number of
                // gifts opened by the time the meter was full. `lookForPrizes` looks for a greater
                // number.
                giftsOpenedWhenFull[at] = giftsOpened;
            }
        }
    }

    void listenForMusic() {
        // Goes by the latest record that was read. Until one has been read there is nothing to go
        // by, and no sound is checked.
        if (!progress || progress->isMusicOn) {
            return;
        }
        for (const auto& [channel, busy] : game.channels()) {
            // A music channel may stay busy while the music is off, as long as its volume is zero.
            if (bareName(busy.sound).starts_with("music") && busy.volume > 0) {
                throw Failure("music is heard though it is switched off: " + busy.sound + " on channel " +
                              std::to_string(channel));
            }
        }
    }

    /// A lesson that takes input is one guide and one meter.
    void countLessons() {
        // Screens are counted only while the lesson takes input, so what overlaps while input is
        // off is let pass. More than one guide or meter fails; none at all does not.
        if (game.state() != ScreenState::game || !game.buttonsActive()) {
            return;
        }
        int guides = 0;
        int meters = 0;
        for (const Shown& shown : game.scene()) {
            guides +=
                shown.image.starts_with("Images/Characters/") && shown.image.ends_with("Body.png") ? 1 : 0;
            meters += shown.image.ends_with("/meterGift1.png") ? 1 : 0;
        }
        if (guides > 1 || meters > 1) {
            throw Failure("two lessons at once: " + std::to_string(guides) + " guides and " +
                          std::to_string(meters) + " meters" + game.screenAsText());
        }
    }

    /// Knows which game is played from its announcement, as a child does.
    void followLessons() {
        auto& entries = game.host().journal.entries;
        for (; heardUpTo < entries.size(); ++heardUpTo) {
            const auto* started = std::get_if<SoundStarted>(&entries[heardUpTo]);
            if (started == nullptr) {
                continue;
            }
            if (bareName(started->sound) == "drumFinish") {
                ++giftsOpened;
            }
            for (const KnownGame& known : knownGames()) {
                if (bareName(started->sound) == known.spokenName) {
                    level = known.game;
                    ++report.lessons;
                    // Forgetting the events empties the list that this loop walks, so the index
                    // goes back to 0 and the method returns at once; `started` must not be used
                    // after this.
                    game.forgetEvents();
                    heardUpTo = 0;
                    return;
                }
            }
        }
        // The loop above has read every entry by now, so nothing unheard is thrown away.
        if (entries.size() > mostJournalEntries) {
            game.forgetEvents();
            heardUpTo = 0;
        }
    }

    // What the child does.

    struct Habit {
        int weight;
        void (Monkey::*act)();
    };

    /// One thing that a child does. Good play takes a third of the time.
    void act() {
        static constexpr auto habits = std::to_array<Habit>({
            {22, &Monkey::tapSomething},
            {8, &Monkey::tapAnywhere},
            {4, &Monkey::burst},
            {4, &Monkey::holdLong},
            {8, &Monkey::drag},
            {3, &Monkey::cancel},
            {3, &Monkey::twoFingers},
            {4, &Monkey::pressKey},
            {1, &Monkey::pushStick},
            {1, &Monkey::restart},
            {8, &Monkey::idle},
            {34, &Monkey::playWell},
        });
        // The sum must be 100, or some rolls would match no habit or some habits would lose part
        // of their share. A new habit has to take its weight from the others.
        static_assert(std::accumulate(habits.begin(), habits.end(), 0,
                                      [](int sum, Habit habit) { return sum + habit.weight; }) == 100);

        // Walks down the table, taking off each weight that is passed. A roll of 25 is not below
        // 22, becomes 3, and 3 is below 8, so it picks `tapAnywhere`.
        int roll = static_cast<int>(below(100));
        for (const Habit& habit : habits) {
            if (roll < habit.weight) {
                (this->*habit.act)();
                return;
            }
            roll -= habit.weight;
        }
    }

    void tapSomething() { tap(something()); }
    void tapAnywhere() { tap(anywhere()); }
    void idle() { pass(someTime(500ms, 20s)); }

    void pushStick() {
        game.axis(axisTypes[below(axisTypes.size())], between(-1, 1));
        pass(someTime(0ms, 400ms));
    }

    void tap(Point at) {
        game.tap(at);
        pass(someTime(0ms, 700ms));
    }

    void burst() {
        // Two to nine taps, less than 60 ms apart, so that a tap can arrive while the game still
        // deals with the one before.
        for (auto taps = 2 + below(8); taps > 0; --taps) {
            game.tap(chance(50) ? something() : anywhere());
            pass(someTime(0ms, 60ms));
        }
    }

    void holdLong() {
        const Point at = something();
        game.touch(TouchPhase::began, at);
        pass(someTime(500ms, 5s));
        game.touch(chance(80) ? TouchPhase::ended : TouchPhase::cancelled, at);
        pass(someTime(0ms, 500ms));
    }

    void drag() {
        const Point from = something();
        const Point to = chance(50) ? something() : anywhere();
        // One to 40 steps, so the division below is never by zero. The last step has `along` equal
        // to 1 and reaches `to`, where the finger is then lifted or cancelled.
        const auto steps = 1 + below(40);
        game.touch(TouchPhase::began, from);
        for (std::uint64_t step = 1; step <= steps; ++step) {
            const double along = static_cast<double>(step) / static_cast<double>(steps);
            game.touch(TouchPhase::moved, from + Point{(to.x - from.x) * along, (to.y - from.y) * along});
            pass(someTime(0ms, 50ms));
        }
        game.touch(chance(85) ? TouchPhase::ended : TouchPhase::cancelled, to);
        pass(someTime(0ms, 500ms));
    }

    void cancel() {
        const Point at = something();
        game.touch(TouchPhase::began, at);
        pass(someTime(0ms, 300ms));
        game.touch(TouchPhase::cancelled, at);
        pass(someTime(0ms, 300ms));
    }

    /// A hand rests on the screen while the other finger taps or drags.
    void twoFingers() {
        const Point rest = something();
        game.touch(TouchPhase::began, rest, 1);
        pass(someTime(0ms, 300ms));
        const Point from = something();
        // When both points are the same, the second finger taps; otherwise it drags. The numbers 1
        // and 2 keep the fingers apart, and the resting one is lifted last.
        const Point to = chance(50) ? from : something();
        game.touch(TouchPhase::began, from, 2);
        game.touch(TouchPhase::moved, to, 2);
        pass(someTime(0ms, 300ms));
        game.touch(TouchPhase::ended, to, 2);
        game.touch(TouchPhase::ended, rest, 1);
        pass(someTime(0ms, 300ms));
    }

    void pressKey() {
        const RemoteKey& key = remoteKeys[below(remoteKeys.size())];
        game.key(KeyPhase::down, key.name, key.code);
        pass(someTime(0ms, 200ms));
        game.key(KeyPhase::up, key.name, key.code);
        pass(someTime(0ms, 400ms));
    }

    /// Ends the game with no warning. On the title card at rest it is also a check that nothing has piled up:
    /// a new start on the same record must hold as much as this one does.
    void restart() {
        const bool isAtRest = game.state() == ScreenState::title && game.buttonsActive() &&
                              centredCard(game) == "title" && !game.shows("starburst.png");
        // Must be measured before the restart, while the old game is still there. `leastLive` lets
        // 3 s go by, so the time played is added only after it.
        const LiveCounts before = isAtRest ? leastLive() : LiveCounts{};
        report.played += game.now();
        game.restart();
        ++report.restarts;
        // What refers to the old clock, journal or screen starts afresh. `savedText` and
        // `progress` are kept on purpose of the rule that nothing may be lost across a restart
        // either.
        inputLastOn = 0ms;
        heardUpTo = 0;
        level.reset();
        wasPrizeShown = false;
        emptiedAt = {}; // a prize opened just before the end is saved, and can no longer be seen
        if (isAtRest) {
            // Both counts are taken with the strip at rest, so that its movement does not add to
            // either. Holding less than a new start does is accepted.
            waitForStrip(game);
            const LiveCounts fresh = leastLive();
            if (before.objects > fresh.objects || before.timers > fresh.timers ||
                before.tweens > fresh.tweens || before.listeners > fresh.listeners) {
                throw Failure("the title card holds more than it does after a new start: " +
                              describe(before) + " against " + describe(fresh));
            }
        }
    }

    /// What lives for good, without what comes and goes: a blink, a bob.
    LiveCounts leastLive() {
        // Takes the lowest of each count over 30 waits of 100 ms, each on its own. If 12, 11 and
        // 12 timers are seen, 11 remain, and a short-lived one drops out.
        LiveCounts least = game.live();
        for (int look = 0; look < 30; ++look) {
            pass(lookEvery);
            const LiveCounts now = game.live();
            least = {std::min(least.objects, now.objects), std::min(least.timers, now.timers),
                     std::min(least.tweens, now.tweens), std::min(least.listeners, now.listeners)};
        }
        return least;
    }

    static std::string describe(const LiveCounts& live) {
        return std::to_string(live.objects) + " objects, " + std::to_string(live.timers) + " timers, " +
               std::to_string(live.tweens) + " tweens and " + std::to_string(live.listeners) + " listeners";
    }

    /// What a child who knows the game does, so that the monkey gets everywhere.
    void playWell() {
        if (!game.buttonsActive()) {
            pass(someTime(100ms, 1s));
            return;
        }
        switch (game.state()) {
        case ScreenState::game: playLesson(); break;
        case ScreenState::toyBox:
            tap(chance(60) && game.shows("continueButtonV2.png")
                    ? game.pointOn(game.find("continueButtonV2.png"))
                    : something());
            break;
        case ScreenState::title:
        case ScreenState::select: chooseLesson(); break;
        case ScreenState::parentalGate:
            // Passes the gate in 40 of 100 tries. If the screen shows no three number words,
            // `readGateCode` throws and the run ends as a failure.
            if (chance(40)) {
                tapDigits(game, readGateCode(game));
            } else {
                tap(something());
            }
            break;
        case ScreenState::parentsMenu: tap(something()); break;
        }
    }

    void playLesson() {
        // No game is known after a restart until the next one is announced, and the player needs
        // to know which game it plays.
        if (!level) {
            tap(something());
            return;
        }
        Player player(game, *level);
        for (auto moves = 1 + below(30); moves > 0 && game.state() == ScreenState::game; --moves) {
            // The player meets screens that the monkey has disturbed; a move it cannot make is no fault of
            // the game's.
            try {
                player.move(chance(85) ? Answer::right : Answer::wrong);
            } catch (const std::exception&) {
            }
            // Stands outside the `try`, so a `Failure` thrown by the watching code still ends the
            // run, while a move that could not be made is passed over.
            pass(someTime(150ms, 600ms));
        }
    }

    // One roll serves all the choices and falls through when a button is absent. A roll of 30
    // presses Play or continue, failing that a tile, failing that the parents' button, and at last
    // swipes. Rolls from 80 on swipe directly.
    void chooseLesson() {
        const int roll = static_cast<int>(below(100));
        if (roll < 40) {
            for (const std::string_view button : {"titlePlayButtonV2.png", "titleContinueButtonV2.png"}) {
                if (game.shows(button)) {
                    tap(game.pointOn(game.find(button)));
                    return;
                }
            }
        }
        if (roll < 75) {
            const std::vector<Shown> tiles = game.findAll("game*");
            if (!tiles.empty()) {
                tap(game.pointOn(tiles[below(tiles.size())]));
                return;
            }
        }
        if (roll < 80 && game.shows("forParentsButton.png")) {
            tap(game.pointOn(game.find("forParentsButton.png")));
            return;
        }
        swipeStrip(game, chance(50) ? 1 : -1);
        pass(someTime(200ms, 1500ms));
    }

    const MonkeyRun& run;
    std::mt19937_64 dice;
    // Declared before `game`, which is started with it.
    std::string initialText;
    GameHarness game;
    MonkeyReport report;

    // On the clock of the present start, like the times in `emptiedAt`.
    Millis inputLastOn{};
    std::string savedText;
    std::optional<Progress> progress;
    // Only ever grows, even across restarts, and may count one prize twice.
    int giftsOpened = 0;
    bool wasPrizeShown = false;
    std::array<int, gameCount> giftsOpenedWhenFull{};
    std::array<std::optional<Millis>, gameCount>
        emptiedAt{}; ///< full meters emptied, until their prize shows
    // Index of the first journal entry not yet read; it must go back to 0 whenever the journal is
    // emptied.
    std::size_t heardUpTo = 0;
    std::optional<Game> level;
    ScreenState shownState = ScreenState::title;
};

} // namespace

// These names also appear after `--record` in the replay command.
std::string_view nameOf(StartingRecord record) {
    switch (record) {
    case StartingRecord::fresh: return "fresh";
    case StartingRecord::halfWay: return "halfWay";
    case StartingRecord::complete: return "complete";
    case StartingRecord::damaged: return "damaged";
    }
    return "";
}

MonkeyReport playMonkey(const MonkeyRun& run) {
    try {
        // `play` catches its own exceptions, so what arrives below was thrown while the game was
        // being started.
        return Monkey(run).play();
    } catch (const std::exception& failure) {
        MonkeyReport report;
        report.failure = std::string("the game does not start: ") + failure.what();
        return report;
    }
}

std::string replayCommand(const MonkeyRun& run) {
    // The length is given in whole seconds: 600'000 ms become 600.
    return "pemberlin-monkey --seed " + std::to_string(run.seed) + " --device " + run.device + " --record " +
           std::string(nameOf(run.record)) + " --seconds " +
           std::to_string(static_cast<std::int64_t>(run.length.count() / 1000));
}

} // namespace pemberlin
