// pemberlin-monkey: plays the game as a toddler would, for as long as it is asked, and stops at the first
// fault.
#include "host/deviceProfiles.h"
#include "monkey/monkey.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace pemberlin {
namespace {

// Runs take the records in this order when none is asked for.
constexpr std::array everyRecord{StartingRecord::fresh, StartingRecord::halfWay, StartingRecord::complete,
                                 StartingRecord::damaged};

std::string nameOf(const std::set<ScreenState>& screens) {
    std::string names;
    for (const ScreenState screen : screens) {
        // The names come in the set's order, not in the order in which the screens were visited.
        names += (names.empty() ? "" : ",") + std::string(pemberlin::nameOf(screen));
    }
    return names;
}

} // namespace
} // namespace pemberlin

// A fault that the monkey finds is in its report. Anything that escapes is a fault of the monkey itself,
// which should end it as loudly as an uncaught exception does. NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace pemberlin;
    std::uint64_t firstSeed = 1;
    int runs = 1;
    double seconds = 600;
    // Zero means that `--hours` was not given, as the option itself takes only positive numbers.
    double hours = 0;
    std::vector<std::string> devices;
    std::string record;
    bool trace = false;

    CLI::App line(
        "Plays Pemberlin as a toddler would, run after run from one seed on, and stops at the first "
        "fault.",
        "pemberlin-monkey");
    line.add_option("--seed", firstSeed, "The seed of the first run; each further run takes the next");
    line.add_option("--runs", runs, "How many runs")->check(CLI::PositiveNumber);
    line.add_option("--seconds", seconds, "The game time of a run")->check(CLI::PositiveNumber);
    line.add_option("--hours", hours, "Go on until the runs have played this much game time in all")
        ->check(CLI::PositiveNumber);
    line.add_option("--device", devices, "The devices to take in turn; default all")
        ->check(CLI::IsMember(deviceProfileNames()));
    // These must be the names that `nameOf` gives the entries of `everyRecord`, since the search
    // below uses its result without a check.
    line.add_option("--record", record, "The saved record to start from; default each in turn")
        ->check(CLI::IsMember({"fresh", "halfWay", "complete", "damaged"}));
    line.add_flag("--trace", trace, "Tell each change of screen and of the saved record");
    // On a bad option or a call for help this returns from `main` with the parser's exit code.
    CLI11_PARSE(line, argc, argv);

    if (devices.empty()) {
        devices = deviceProfileNames();
    }
    Millis played{};
    // With `--hours` the number of runs is ignored, and the time is checked only between runs, so
    // the last may go past it. Runs that play their full 600 seconds fill one hour in six.
    for (std::uint64_t run = 0; hours > 0 ? played < Millis(hours * 3'600'000) : run < std::uint64_t(runs);
         ++run) {
        // The device changes with each run, and the record once all devices have had a turn, so
        // every pair comes up. With two devices, runs 0 and 1 take the first record, runs 2 and 3
        // the second, and run 8 is back at the first.
        const MonkeyRun monkey{
            .seed = firstSeed + run,
            .device = devices[run % devices.size()],
            .record = record.empty() ? everyRecord[(run / devices.size()) % everyRecord.size()]
                                     : *std::ranges::find(everyRecord, record,
                                                          [](StartingRecord kind) { return nameOf(kind); }),
            .length = Millis(seconds * 1000),
            .trace = trace ? &std::cout : nullptr,
        };
        const MonkeyReport report = playMonkey(monkey);
        played += report.played;
        // Printed before the failure is looked at, so that a failed run has its line too. Its
        // seed, device and record can be given back as options, with the same `--seconds`, to
        // start that run alone.
        std::cout << "seed " << monkey.seed << " " << monkey.device << " " << nameOf(monkey.record) << ": "
                  << report.played.count() / 1000 << " s, " << report.actions << " actions, "
                  << report.lessons << " lessons, " << report.stars << " stars, " << report.toys << " toys, "
                  << report.restarts << " restarts; " << nameOf(report.screens) << std::endl;
        if (report.failure) {
            std::cout << "FAILED " << *report.failure << std::endl;
            return 1;
        }
    }
    std::cout << "all well after " << played.count() / 3'600'000 << " hours of play" << std::endl;
    return 0;
}
