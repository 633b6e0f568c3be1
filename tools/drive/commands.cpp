/*
 * Runs a game by lines of text and answers each with one line of JSON. A line is split into words,
 * the command is carried out, and the reply then reports the game's state and the events since the
 * last report; a scene command adds what is on the stage. Mistakes in a line become an error
 * reply, while other exceptions pass through to the caller.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>
#include <thread>
#include <utility>

namespace pemberlin {
namespace {

using Answer = nlohmann::ordered_json;

/// The fault of a command line. Any other exception is a fault of the game, and ends the program.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Far beyond any position, code or sensible wait, and safe to make an `int` of.
constexpr double largestNumber = 2e9;

/// Whole numbers are written without a fraction, and the dust of rounding errors is left out.
Answer tidy(double value) {
    // 2.9999999 becomes 3 and 0.1234567 becomes 0.123457. The bound of 1e15 keeps the conversion
    // to an integer within range, and a value that is not a number fails the comparison and stays
    // a double.
    const double rounded = std::round(value * 1e6) / 1e6;
    const bool isWhole = std::abs(rounded) < 1e15 && rounded == std::trunc(rounded);
    return isWhole ? Answer(static_cast<std::int64_t>(rounded)) : Answer(rounded);
}

// The visit in `takeStatus` picks among these overloads by event type, so a new kind of journal
// entry needs one of its own to compile.
Answer describe(const SoundStarted& event) {
    return {{"sound", event.sound}, {"channel", event.channel}, {"volume", tidy(event.volume)}};
}

Answer describe(const LinkOpened& event) {
    return {{"link", event.url}};
}

Answer describe(const MailComposed& event) {
    return {{"mail", {{"to", event.to}, {"subject", event.subject}, {"body", event.body}}}};
}

Answer describe(const AlertShown& event) {
    return {{"alert", {{"title", event.title}, {"message", event.message}}}};
}

Answer describe(const FileMissing& event) {
    return {{"missing", event.path}};
}

Answer describe(const Shown& shown) {
    // An empty image name marks a text. Further down, an alpha under 1e-6 goes out unrounded,
    // because tidying would turn 4e-7 into 0 and make a faint thing look fully hidden.
    const bool isText = shown.image.empty();
    return {{isText ? "text" : "image", isText ? shown.text : shown.image},
            {"x", tidy(shown.centre().x)},
            {"y", tidy(shown.centre().y)},
            {"width", tidy(shown.bounds.width())},
            {"height", tidy(shown.bounds.height())},
            {"rotation", tidy(shown.rotation)},
            {"alpha", shown.alpha < 1e-6 ? Answer(shown.alpha) : tidy(shown.alpha)},
            {"tint", {tidy(shown.tint.r), tidy(shown.tint.g), tidy(shown.tint.b)}}};
}

Answer takeStatus(GameHarness& game) {
    Answer events = Answer::array();
    for (const JournalEntry& entry : game.host().journal.entries) {
        std::visit(
            [&events](const auto& event) {
                // The time is put in first and the details merged after it; the ordered JSON type
                // keeps that order in the reply.
                events.push_back({{"at", tidy(event.at.count())}});
                events.back().update(describe(event));
            },
            entry);
    }
    // Only after the entries are read, so that each event is reported in one reply and the next
    // starts afresh.
    game.forgetEvents();
    return {{"now", tidy(game.now().count())},
            {"state", nameOf(game.state())},
            {"input", game.buttonsActive()},
            {"events", std::move(events)}};
}

void addScene(Answer& answer, const Harness& game) {
    answer["scene"] = Answer::array();
    for (const Shown& shown : game.scene()) {
        answer["scene"].push_back(describe(shown));
    }
    answer["channels"] = Answer::object();
    for (const auto& [number, channel] : game.channels()) {
        answer["channels"][std::to_string(number)] = {{"sound", channel.sound},
                                                      {"volume", tidy(channel.volume)}};
    }
    const LiveCounts live = game.live();
    answer["live"] = {{"objects", live.objects},
                      {"timers", live.timers},
                      {"tweens", live.tweens},
                      {"listeners", live.listeners}};
}

} // namespace

/// A line, taken apart from the left. Whatever is not as expected throws.
class Commands::Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    std::string word() {
        std::string next;
        // Reading skips blanks, so this fails only when nothing but blanks is left. An empty line
        // thus ends as an error reply.
        if (!(stream >> next)) {
            throw CommandError("the line ends too soon");
        }
        return next;
    }

    double number() {
        const std::string text = word();
        const char* const last = text.data() + text.size();
        double value = 0;
        // `from_chars` does not accept a leading plus, so it is stepped over: +5 reads as 5.
        const auto [stop, error] =
            std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), last, value);
        // The whole word must be used up, so 12px is refused. The comparison is negated so that
        // nan, which `from_chars` accepts, is refused too.
        if (error != std::errc() || stop != last || !(std::abs(value) <= largestNumber)) {
            throw CommandError("expected a number, not " + text);
        }
        return value;
    }

    /// `names` are in the order of the enum's values.
    template <typename Enum> Enum oneOf(std::initializer_list<std::string_view> names) {
        const std::string name = word();
        const auto* const found = std::ranges::find(names, name);
        if (found == names.end()) {
            throw CommandError("unknown phase " + name);
        }
        // The place in the list becomes the value: "moved", second of the touch phases, gives 1. A
        // reordered list would silently pick the wrong phase.
        return static_cast<Enum>(found - names.begin());
    }

    /// All that is left, which may have blanks in it.
    std::string rest() {
        // Taking the first word separately drops leading blanks and refuses an empty remainder.
        std::string text = word();
        std::string more;
        std::getline(stream, more);
        // Trailing blanks and a carriage return go, while blanks inside stay. If only blanks
        // follow, the search gives `npos`, and adding 1 wraps it to 0, so nothing is appended.
        return text + more.substr(0, more.find_last_not_of(" \t\r") + 1);
    }

    void end() {
        if (std::string extra; stream >> extra) {
            throw CommandError("unexpected " + extra);
        }
    }

private:
    std::istringstream stream;
};

std::string Commands::answer(const std::string& line) {
    Answer reply;
    try {
        Words words(line);
        const std::string command = words.word();
        act(command, words);
        // Reached only when the command succeeded. After an error the journal is left alone, and
        // its events come with the next good reply.
        reply = takeStatus(game);
        if (command == "scene") {
            addScene(reply, game);
        }
    } catch (const CommandError& error) {
        reply = {{"error", error.what()}};
    }
    // The exchange leaves the console empty, so each text is printed once, after failed commands
    // too.
    for (const std::string& text : std::exchange(game.host().system.console, {})) {
        std::cerr << text << '\n';
    }
    // An indent of -1 keeps the reply on one line. Invalid UTF-8, say from an echoed word, is
    // replaced; by default it would throw from here.
    return reply.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

void Commands::act(const std::string& command, Words& words) {
    if (command == "wait") {
        const Millis time(words.number());
        // The commands check for leftover words before they act, so a malformed line leaves the
        // game as it was.
        words.end();
        wait(time);
    } else if (command == "touch") {
        const auto phase = words.oneOf<TouchPhase>({"began", "moved", "ended", "cancelled"});
        // Braces guarantee evaluation from left to right, so x is read before y. Function
        // arguments would not.
        const Point at{words.number(), words.number()};
        words.end();
        game.touch(phase, at);
    } else if (command == "key") {
        const auto phase = words.oneOf<KeyPhase>({"down", "up"});
        const std::string name = words.word();
        const auto code = static_cast<int>(words.number());
        words.end();
        game.key(phase, name, code);
    } else if (command == "axis") {
        const std::string type = words.word();
        const double value = words.number();
        words.end();
        game.axis(type, value);
    } else if (command == "shot") {
        if (const std::string file = words.rest(); !game.shot(file)) {
            throw CommandError("cannot draw into " + file);
        }
    } else if (command == "scene") {
        // Nothing to do to the game here; `answer` adds the scene after the status.
        words.end();
    } else {
        throw CommandError("unknown command " + command);
    }
}

void Commands::wait(Millis time) {
    if (time < 0ms) {
        throw CommandError("time does not run backwards");
    }
    // The end is fixed once, before the first step. A wait that is not a whole number of steps
    // runs on to the step that reaches it, and a wait of 0 takes none.
    for (const Millis end = game.now() + time; !hasCome(end, game.now());) {
        // Otherwise the steps follow each other as fast as they can be computed.
        if (needsRealTime()) {
            std::this_thread::sleep_for(stepLength);
        }
        game.step();
    }
}

} // namespace pemberlin
