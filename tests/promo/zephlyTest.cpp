// The promotion kit's order of work and its timing, against a network that answers when it is told to.
#include "promo/zephly.h"

#include "documents.h"
#include "support/testing.h"

#include <deque>

namespace pemberlin {
namespace {

// Stands in for the network by holding back the answers: `get` only notes the request, and
// `answer` hands a reply to the oldest one waiting. A test thus decides at which moment of the
// harness's clock a reply arrives.
class ScriptedNetwork final : public Network {
public:
    void get(const std::string& url, std::size_t,
             std::function<void(const HttpResponse&)> answered) override {
        // Keeps the part from "/zy/" on, so that the expectations do not depend on the host. An
        // address without it makes `substr` throw.
        requests.push_back(url.substr(url.find("/zy/")));
        waiting.push_back(std::move(answered));
    }

    void poll() override {}

    void answer(std::string body, int status = 200) {
        // The callback is copied and taken off the queue before it runs, because it may call `get`
        // again and add to the same queue. With nothing waiting, `at` throws and the test fails.
        const auto answered = waiting.at(0);
        waiting.pop_front();
        answered({false, status, std::move(body)});
    }

    std::vector<std::string> requests;

private:
    std::deque<std::function<void(const HttpResponse&)>> waiting;
};

class PromoKit : public testing::Test {
protected:
    /// A new run of the kit on the same documents folder.
    void start(std::string_view key = "app", bool useSaveFiles = true) {
        callbacks.clear();
        // `emplace` destroys the former kit before it builds the next, as a restart of the app
        // would. The harness stays, so the files on disk carry over from one run to the next.
        zephly.emplace(harness.engine(), harness.platform(), harness.settings(), useSaveFiles);
        zephly->init(
            key,
            [this, begin = harness.now()] {
                // The time is counted from this start and rounded, so that it compares as whole
                // milliseconds.
                callbacks.push_back(std::lround((harness.now() - begin).count()));
            },
            1100ms);
    }

    std::string ratingPage() const { return zephly->settings().value().links.rateThisAppURL; }
    Storage& storage() const { return harness.platform().storage; }
    // A missing cache reads as JSON null, which lets a test ask whether one was written yet.
    Json cache() const { return Json::parse(storage().read(Folder::documents, cacheFile).value_or("null")); }

    // The order of the members matters: the harness takes the network's address, the picture is
    // read through the harness, and the kit refers to the harness. They are destroyed in reverse,
    // so the kit goes first.
    ScriptedNetwork network;
    EngineHarness harness{{.network = &network}};
    const std::string picture = storage().read(Folder::resources, "Images/apple.png").value();
    std::optional<Zephly> zephly;
    std::vector<long> callbacks; ///< in ms after the start
};

TEST_F(PromoKit, CallsBackOnceBetweenTheLeastTimeAndTheTimeOut) {
    // An answer at 300 ms is held until the least time of 1100, one at 1500 is passed on at once,
    // and one at 10500 comes after the time-out at 10000 has already called back.
    for (const auto& [answerAt, callbackAt] : {std::pair{300, 1100}, {1500, 1500}, {10500, 10000}}) {
        start();
        zephly->init("again", [] { FAIL() << "a second start called back"; });
        harness.wait(Millis(answerAt));
        network.answer(documentRating("after " + std::to_string(answerAt)));
        // Waits far beyond the time-out, so that a second callback would have come and been
        // counted.
        harness.wait(15s);
        EXPECT_THAT(callbacks, ElementsAre(callbackAt));
    }
    EXPECT_EQ(ratingPage(), "after 1500") << "the answer after the time-out changed the settings";
    EXPECT_EQ(cache()[store]["links"]["rateThisAppURL"], "after 1500");
    // Three starts make three requests, so the second `init` of each run asked for nothing.
    EXPECT_EQ(network.requests.size(), 3U);
}

TEST_F(PromoKit, FetchesWhatThisScreenLacksOneFileAtATime) {
    storage().write("here.png", "old");
    const Json notes{{"fileName", "a #1.txt"}, {"type", "text"}, {"suffix", ""}};
    start();
    network.answer(documentRating(
        "new", {{"files", {imageFile("here.png"), imageFile("b.png", ""), imageFile("b@2x.png"), notes}}}));
    harness.wait(100ms);
    // "here.png" is already stored and "b.png" is an image for another screen, so neither is asked
    // for. The text file waits its turn until the picture has been answered.
    EXPECT_THAT(network.requests, ElementsAre("/zy/settings/app.js", "/zy/files/b@2x.png"));

    network.answer(picture);
    harness.step();
    // The space and the "#" are escaped in the address, as a bare "#" would end the path, while
    // the file is stored under its plain name.
    EXPECT_EQ(network.requests.back(), "/zy/files/a%20%231.txt");
    // The new document is not cached until its last file is in, so a run that breaks off here
    // leaves no settings that name a missing file.
    EXPECT_TRUE(cache().is_null());

    network.answer("words"); // only pictures must be pictures
    harness.step();
    EXPECT_EQ(ratingPage(), "new");
    EXPECT_EQ(storage().read(Folder::documents, "a #1.txt"), "words");
    EXPECT_EQ(storage().read(Folder::documents, "here.png"), "old");
}

TEST_F(PromoKit, KeepsAFileNamedAsAPictureOnlyWhenItIsOneWhateverItsType) {
    const Json banner{{"fileName", "banner.PNG"}, {"type", "banner"}, {"suffix", ""}};
    start();
    network.answer(documentRating("new", {{"files", {banner}}}));
    // The first file is asked for while the document's answer is still being handled, so it can be
    // answered without a step between. The name ends in ".PNG", so the page is refused despite the
    // type "banner", and the new settings are dropped with it.
    network.answer("<html>Sign in first</html>");
    harness.wait(2s);
    EXPECT_FALSE(storage().exists(Folder::documents, "banner.PNG"));
    EXPECT_THAT(callbacks, ElementsAre(1100));
    EXPECT_EQ(ratingPage(), shippedRatingPage);

    // Nothing was stored for the refused file, so the next start asks for it again and can
    // succeed.
    start();
    network.answer(documentRating("new", {{"files", {banner}}}));
    network.answer(picture);
    harness.wait(2s);
    EXPECT_EQ(storage().read(Folder::documents, "banner.PNG"), picture);
    EXPECT_EQ(ratingPage(), "new");
}

TEST_F(PromoKit, KeepsNoMoreFilesThanItsBoundOverAllItsStarts) {
    const auto listing = [](const std::string& prefix, std::size_t count) {
        Json files = Json::array();
        for (std::size_t file = 0; file < count; ++file) {
            files.push_back(imageFile(prefix + std::to_string(file) + "@2x.png"));
        }
        return documentRating("many", {{"files", files}});
    };
    start();
    network.answer(listing("a", 100));
    for (std::size_t file = 0; file < KeptFiles::mostFiles; ++file) {
        harness.step();
        network.answer(picture);
    }
    harness.wait(2s);
    EXPECT_EQ(network.requests.size(), 1 + KeptFiles::mostFiles);
    EXPECT_TRUE(storage().exists(Folder::documents, "a63@2x.png"));

    // A new kit still finds the bound used up by the files on disk. It requests the document but
    // not its one file, and falls back to the shipped settings at the usual time.
    start();
    network.answer(listing("b", 1));
    harness.wait(2s);
    EXPECT_EQ(network.requests.size(), 2 + KeptFiles::mostFiles);
    EXPECT_THAT(callbacks, ElementsAre(1100));
    EXPECT_EQ(ratingPage(), shippedRatingPage);
}

TEST_F(PromoKit, DrawsTestGroupsAtEachSuccessAndKeepsThemInTheCache) {
    // A group of -1 asks for a draw from 0 up to but not including 1, while 0.25 is a fixed value
    // to keep.
    Json document = Json::parse(documentRating("new", {{"testGroups", {{"drawn", -1}, {"fixed", 0.25}}}}));
    document["Amazon"] = {{"testGroups", {{"drawn", -1}}}};
    const auto synchronise = [&](const std::string& body) {
        start();
        network.answer(body, 500); // whatever its status, a document is a document
        return cache()[store]["testGroups"];
    };

    const Json first = synchronise(encode(document));
    EXPECT_TRUE(first["drawn"] >= 0 && first["drawn"] < 1) << first;
    EXPECT_EQ(first["fixed"], 0.25);
    // The section of the other store is cached as it came, with its -1 still undrawn.
    EXPECT_EQ(cache()["Amazon"], document["Amazon"]);
    // A page that is no document leaves the earlier draw in force. The next real document draws
    // again, and as "fixed" stays the same, the difference must come from "drawn".
    EXPECT_EQ(synchronise("<h1>Sorry</h1>"), first);
    EXPECT_NE(synchronise(encode(document)), first);
}

TEST_F(PromoKit, WithoutAKeyFallsBackAndMendsABrokenCache) {
    // The order counts: alerts stay in the list, so the key that raises none has to come first.
    for (const std::string key : {"none", ""}) {
        // The JSON is cut off in the middle and cannot be parsed. The start must replace it with
        // the shipped document.
        storage().write(cacheFile, R"({"Google Play": {"links")");
        start(key);
        harness.wait(11s);
        EXPECT_THAT(callbacks, ElementsAre(1100));
        EXPECT_EQ(ratingPage(), shippedRatingPage);
        EXPECT_EQ(cache()[store]["links"]["rateThisAppURL"], shippedRatingPage);
        EXPECT_EQ(harness.alerts().size(), key.empty() ? 1U : 0U);
    }
    EXPECT_EQ(harness.alerts().at(0).message, "No Key Set for Zephly!");
    EXPECT_THAT(network.requests, IsEmpty());
}

TEST_F(PromoKit, WithoutSaveFilesTakesTheShippedDocumentAtOnce) {
    storage().write(cacheFile, documentRating("cached"));
    start("app", false);
    // The callback comes within the start itself, without the least time of 1100 ms. The cached
    // document is neither used nor overwritten.
    EXPECT_THAT(callbacks, ElementsAre(0));
    EXPECT_EQ(ratingPage(), shippedRatingPage);
    EXPECT_EQ(cache()[store]["links"]["rateThisAppURL"], "cached");
    EXPECT_THAT(network.requests, IsEmpty());
}

} // namespace
} // namespace pemberlin
