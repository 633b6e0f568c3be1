// What is taken from a promotion document, and what is refused.
#include "promo/promoDocument.h"

#include "documents.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

// Applies the changes to a valid document, parses it and reads the section for `store`. An empty
// result means that the whole document was refused, so a test can tell a refusal from an option
// that was merely left out.
std::optional<PromoSettings> settingsWith(const Json& changes) {
    return settingsOf(Json::parse(documentRating("https://a.example", changes)), store);
}

TEST(PromoDocument, NamesOnlyPlainFilesThatAreNotTheAppsOwn) {
    for (const char* name : {"spring.png", "spring@2x.png", "New game (2).jpg", "notes"}) {
        const auto settings =
            settingsWith({{"files", {imageFile(name)}}, {"mainmenuPromo", {downloadedOption(name)}}});
        EXPECT_TRUE(settings && settings->mainmenuPromo.size() == 1) << name;
    }
    // The same rule covers climbing paths, drive prefixes, leading dots, trailing dots, control
    // characters and the app's own files in either case of letters. The name with a NUL is given
    // its length of 8, because a plain literal would end at "nul".
    const std::vector<std::string> refused{"",
                                           "..",
                                           "../up.png",
                                           "/etc/passwd",
                                           "in/side.png",
                                           "..\\up.png",
                                           "C:up.png",
                                           ".draft",
                                           ".cloud",
                                           "savedData.txt",
                                           "SAVEDDATA.TXT",
                                           "savedData.damaged.txt",
                                           "zephlySettings.txt",
                                           "zephlyFiles.txt",
                                           "spring.png.",
                                           "two\nlines",
                                           std::string("nul\0.png", 8),
                                           std::string(300, 'a')};
    // A name can enter as a file to fetch or as an option's picture. Both ways are tried apart, so
    // that a check made in just one of them fails here.
    for (const std::string& name : refused) {
        EXPECT_FALSE(settingsWith({{"files", {imageFile(name)}}})) << name;
        EXPECT_FALSE(settingsWith({{"mainmenuPromo", {downloadedOption(name)}}})) << name;
    }
}

TEST(PromoDocument, IsRefusedWithATitleOptionThatCannotBeShownWhereTheTitleCardGivesIt) {
    // The band is 192 x 80, and the option 100 x 50 at (70, 40).
    const Json band{{"width", 192}, {"height", 80}, {"x", 96}, {"y", 40}};
    const Json wholeStage{{"width", 512}, {"height", 384}, {"x", 256}, {"y", 192}};
    // The limits follow from the option's half size: its centre may lie from 0 + 50 = 50 to 192 -
    // 50 = 142 across, and from 25 to 55 down. The values 49.9, 142.1, 24.9 and 55.1 are therefore
    // just outside, and a width of 192.1 overhangs the band by 0.05 on either side.
    const std::vector<Json> faults{
        {{"path", "../"}},
        {{"path", "/"}},
        {{"path", "Images/../../"}},
        {{"width", "wide"}},
        {{"height", -1}},
        {{"width", 0}},
        {{"x", 1e300}},
        {{"fileName", 7}},
        wholeStage,
        {{"x", 49.9}},
        {{"x", 142.1}},
        {{"y", 24.9}},
        {{"y", 55.1}},
        {{"width", 192.1}, {"x", 96}},
    };
    const auto changed = [](Json option, const Json& changes) {
        option.update(changes);
        return option;
    };
    const Json good = downloadedOption("good.png");
    const Json shipped = changed(good, {{"fileName", "selectScreenBG.png"}, {"path", "Images/UI/"}});
    // The unfaulted options must pass first, including one that fills the band exactly. Otherwise
    // the refusals below could come from the base options and prove nothing about the faults.
    EXPECT_THAT(settingsWith({{"mainmenuPromo", {good, changed(good, band), shipped}}})->mainmenuPromo,
                testing::SizeIs(3));
    for (const Json& fault : faults) {
        // The faulty option follows a good one, so one bad entry has to refuse the document and
        // not just be skipped.
        for (const Json& option : {good, shipped}) {
            EXPECT_FALSE(settingsWith({{"mainmenuPromo", {good, changed(option, fault)}}})) << fault;
        }
    }
    for (const Json& notAnOption : {Json("text"), Json()}) {
        EXPECT_FALSE(settingsWith({{"mainmenuPromo", {good, notAnOption}}}));
    }
}

TEST(PromoDocument, ChoosesByWeight) {
    struct Case {
        std::vector<double> weightings;
        double draw;
        std::ptrdiff_t chosen;
    };
    // With weights 3 and 1 the first share ends at 3 / 4, and a draw of exactly 0.75 already
    // belongs to the second. With 2, 0 and 1 the shares end at 0.6, 0.7 and 1: the zero still gets
    // a tenth, and the rest is split 2 to 1. The last case has a sum beyond the range of a double,
    // and must still give an option.
    const std::vector<Case> cases{
        {{3, 1}, 0.7499, 0},   {{3, 1}, 0.75, 1},     {{2, 0, 1}, 0.599, 0}, {{2, 0, 1}, 0.601, 1},
        {{2, 0, 1}, 0.699, 1}, {{2, 0, 1}, 0.701, 2}, {{-5, 0}, 0.49, 0},    {{1e308, 1e308}, 0.1, 1},
    };
    for (const auto& [weightings, draw, chosen] : cases) {
        std::vector<PromoOption> options;
        options.reserve(weightings.size());
        for (const double weighting : weightings) {
            options.push_back({.weighting = weighting});
        }
        EXPECT_EQ(optionAt(options, draw) - options.data(), chosen) << draw;
    }
    EXPECT_EQ(optionAt({}, 0.5), nullptr);
}

} // namespace
} // namespace pemberlin
