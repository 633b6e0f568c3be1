// What is taken from a promotion document, and what is refused.
#include "promo/promoDocument.h"

#include "documents.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

std::optional<PromoSettings> settingsWith(const Json& changes) {
    return settingsOf(Json::parse(documentRating("https://a.example", changes)), store);
}

TEST(PromoDocument, NamesOnlyPlainFilesThatAreNotTheAppsOwn) {
    for (const char* name : {"spring.png", "spring@2x.png", "New game (2).jpg", "notes"}) {
        const auto settings =
            settingsWith({{"files", {imageFile(name)}}, {"mainmenuPromo", {downloadedOption(name)}}});
        EXPECT_TRUE(settings && settings->mainmenuPromo.size() == 1) << name;
    }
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
                                           "spring.png.",
                                           "two\nlines",
                                           std::string("nul\0.png", 8),
                                           std::string(300, 'a')};
    for (const std::string& name : refused) {
        EXPECT_FALSE(settingsWith({{"files", {imageFile(name)}}})) << name;
        EXPECT_THAT(settingsWith({{"mainmenuPromo", {downloadedOption(name)}}})->mainmenuPromo, IsEmpty())
            << name;
    }
}

TEST(PromoDocument, LeavesOutTitleOptionsThatCannotBeShown) {
    const std::vector<Json> faults{{{"path", "../"}},   {{"path", "/"}},  {{"path", "Images/../../"}},
                                   {{"width", "wide"}}, {{"height", -1}}, {{"width", 1e9}},
                                   {{"x", 1e300}},      {{"fileName", 7}}};
    Json options{"text", nullptr, downloadedOption("good.png")};
    for (const Json& fault : faults) {
        options.emplace_back(downloadedOption("bad.png")).update(fault);
    }
    EXPECT_THAT(settingsWith({{"mainmenuPromo", options}})->mainmenuPromo,
                ElementsAre(testing::Field(&PromoOption::fileName, "good.png")));
}

TEST(PromoDocument, ChoosesByWeight) {
    struct Case {
        std::vector<double> weightings;
        double draw;
        std::ptrdiff_t chosen;
    };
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
