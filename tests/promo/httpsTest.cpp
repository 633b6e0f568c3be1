// The whole game's start-up against a real HTTPS server, well-behaved and otherwise.
#include "documents.h"
#include "host/network/curlNetwork.h"
#include "player/grownUp.h"
#include "promoServer.h"
#include "support/testing.h"

#include <thread>

namespace pemberlin {
namespace {

using testing::UnorderedElementsAre;

constexpr const char* settingsPath = "/zy/settings/pemberlin-free.js";
constexpr const char* springPath = "/zy/files/spring@2x.png";
constexpr const char* summerPath = "/zy/files/summer@2x.png";

/// A document whose one title option is the picture `season`.png, to be downloaded.
std::string documentFor(const std::string& season) {
    const std::string page = "https://" + season + ".example/";
    return documentRating(page + "rate",
                          {{"mainmenuPromo", {downloadedOption(season + ".png", page)}},
                           {"files", {imageFile(season + ".png", ""), imageFile(season + "@2x.png")}}});
}

class OverHttps : public testing::Test {
protected:
    explicit OverHttps(std::string_view certifiedName = "IP:127.0.0.1", bool isTrusted = true)
        : server(certifiedName), network(isTrusted ? server.certificate() : "") {
        server.serve(settingsPath, documentFor("spring"));
        server.serve(springPath, picture);
    }

    /// Starts the game anew and waits for the title card: in real time while an answer is on its way.
    void start() {
        game.emplace(HarnessOptions{
            .adjustSettings = [this](BuildSettings& version) { version.promoHost = server.host(); },
            .network = &network,
            .documents = documents});
        ASSERT_TRUE(game->waitUntil([this] {
            if (network.isBusy() && !server.isStalling()) {
                std::this_thread::sleep_for(stepLength);
            }
            return game->buttonsActive();
        }));
        EXPECT_TRUE(game->shows("titleLogo.png"));
    }

    /// Every file in the documents folder, and in the two folders round it.
    std::vector<std::string> filesWritten() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sandbox.path())) {
            if (!entry.is_directory()) {
                files.push_back(entry.path().lexically_relative(documents));
            }
        }
        return files;
    }

    std::optional<std::string> cache() const {
        return game->platform().storage.read(Folder::documents, cacheFile);
    }

    /// After a good start with the spring document: the next start fails, and leaves all as it was.
    void expectFallBackOnSpring() {
        const auto before = std::pair(cache(), game->savedText());
        start();
        EXPECT_TRUE(game->shows("spring.png"));
        EXPECT_EQ(std::pair(cache(), game->savedText()), before);
        EXPECT_THAT(filesWritten(), UnorderedElementsAre("savedData.txt", cacheFile, "spring@2x.png"));
    }

    void expectShippedDocument() {
        start();
        EXPECT_TRUE(game->shows("promoDefault.png"));
        EXPECT_THAT(filesWritten(), UnorderedElementsAre("savedData.txt", cacheFile));
    }

    const std::string picture =
        EngineHarness().platform().storage.read(Folder::resources, "Images/apple.png").value();
    TemporaryFolder sandbox;
    const std::string documents = sandbox.path() + "/home/documents";
    PromoServer server;
    CurlNetwork network;
    std::optional<GameHarness> game;
};

TEST_F(OverHttps, DownloadsOnceAndThenLivesOffTheCache) {
    start();
    EXPECT_THAT(server.takeRequests(), ElementsAre(settingsPath, springPath));
    EXPECT_EQ(game->platform().storage.read(Folder::documents, "spring@2x.png"), picture);
    passGate(*game, "spring.png");
    passGate(*game);
    game->tap("rateButton.png");
    EXPECT_THAT(openedLinks(*game), ElementsAre("https://spring.example/", "https://spring.example/rate"));

    start();
    EXPECT_THAT(server.takeRequests(), ElementsAre(settingsPath));

    game.emplace(HarnessOptions{.documents = documents}); // offline
    game->waitForInput();
    EXPECT_TRUE(game->shows("spring.png"));
}

TEST_F(OverHttps, AFileThatDoesNotArriveWholeIsNotKeptAndIsAskedForAgain) {
    start();
    server.serve(settingsPath, documentFor("summer"));
    expectFallBackOnSpring(); // 404

    server.serve(summerPath, picture, "cut");
    expectFallBackOnSpring();

    server.serve(summerPath, std::string(9 << 20, 'x'));
    expectFallBackOnSpring();

    server.serve(summerPath, "", "redirect file:///etc/passwd");
    expectFallBackOnSpring();

    server.serve(summerPath, "", std::string("redirect ") + springPath);
    start();
    EXPECT_TRUE(game->shows("summer.png"));
}

TEST_F(OverHttps, AnUnusableDocumentNeverReplacesAGoodCache) {
    const auto listing = [](const std::string& name) {
        return documentRating("https://evil.example", {{"files", {imageFile(name)}}});
    };
    const std::vector<std::string> bodies{
        "",
        "<h1>Please sign in to this network</h1>",
        "[1, 2]",
        R"({"Amazon": {}})",
        R"({"Google Play": 7})",
        "{\"Google Play\": \"\xff\xfe\"}",
        R"({"Google Play": )" + std::string(200'000, '['),
        documentRating("https://long.example") + std::string(2 << 20, ' '),
        documentRating("a", {{"files", "none"}}),
        documentRating("a", {{"files", {1, nullptr}}}),
        documentRating("a", {{"links", {{"rateThisAppURL", 5}}}}),
        documentRating("a", {{"testGroups", nullptr}}),
        listing("../escaped.png"),
        listing(sandbox.path() + "/escaped.png"),
        listing("savedData.txt"),
        listing(cacheFile),
    };
    server.serve("/zy/escaped.png", picture);
    start();
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 100));
        server.takeRequests();
        server.serve(settingsPath, body);
        expectFallBackOnSpring();
        EXPECT_THAT(server.takeRequests(), ElementsAre(settingsPath));
    }
    server.serve(settingsPath, documentRating("https://cut.example") + std::string(500, ' '), "cut");
    expectFallBackOnSpring();
}

TEST_F(OverHttps, APictureThatWouldFillTheMemoryIsNotShown) {
    std::string huge = picture;
    huge.replace(16, 8, std::string("\0\0\x7f\xff\0\0\x7f\xff", 8)); // the width and height that it claims
    server.serve(springPath, huge);
    start();
    EXPECT_FALSE(game->shows("spring.png"));
    EXPECT_THAT(game->missing(), ElementsAre("spring.png"));
}

TEST_F(OverHttps, AServerThatStallsHoldsUpNoFrameAndIsGivenUpAfterTenSeconds) {
    server.serve(springPath, picture, "stall");
    expectShippedDocument();
    EXPECT_TRUE(server.isStalling());
    EXPECT_TRUE(network.isBusy());
    EXPECT_NEAR(game->now().count(), 10'000 + 400 + 1100 + 700, 1);
}

struct UntrustedServer : OverHttps {
    UntrustedServer() : OverHttps("IP:127.0.0.1", false) {}
};

TEST_F(UntrustedServer, IsAskedNothing) {
    expectShippedDocument();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

struct ServerOfAnotherName : OverHttps {
    ServerOfAnotherName() : OverHttps("DNS:elsewhere.example") {}
};

TEST_F(ServerOfAnotherName, IsAskedNothing) {
    expectShippedDocument();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

} // namespace
} // namespace pemberlin
