// A short toddler on every device, from every kind of saved record. `pemberlin-monkey` plays for longer.
#include "monkey/monkey.h"
#include "host/deviceProfiles.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

class Toddler : public testing::TestWithParam<std::string> {};

// Runs the test once for each device profile and names each run after it, so a profile's name has
// to be fit for a test name: letters, digits and underscores, and no two alike.
INSTANTIATE_TEST_SUITE_P(, Toddler, testing::ValuesIn(deviceProfileNames()),
                         [](const auto& device) { return device.param; });

TEST_P(Toddler, BreaksNothingFromAnyRecord) {
    std::set<ScreenState> screens;
    int lessons = 0;
    for (const StartingRecord record : {StartingRecord::fresh, StartingRecord::halfWay,
                                        StartingRecord::complete, StartingRecord::damaged}) {
        // The seed is fixed for each kind of record, so a run that fails can be played again with
        // the same one.
        const MonkeyReport report = playMonkey({.seed = 20 + static_cast<std::uint64_t>(record),
                                                .device = GetParam(),
                                                .record = record,
                                                .length = 4min});
        ASSERT_FALSE(report.failure) << *report.failure;
        screens.insert(report.screens.begin(), report.screens.end());
        lessons += report.lessons;
    }
    // Screens and lessons are added up over all four records, so no single run has to reach both
    // the game and the toy box.
    EXPECT_TRUE(screens.contains(ScreenState::game) && screens.contains(ScreenState::toyBox));
    EXPECT_GT(lessons, 4);
}

} // namespace
} // namespace pemberlin
