// The whole game's start-up against a real HTTPS server, well-behaved and otherwise.
#include "documents.h"
#include "host/network/curlNetwork.h"
#include "player/grownUp.h"
#include "promo/keptFiles.h"
#include "promoServer.h"
#include "support/testing.h"

#include <fstream>
#include <thread>

namespace pemberlin {
namespace {

using testing::UnorderedElementsAre;

constexpr const char* settingsPath = "/zy/settings/pemberlin-free.js";
// A file that the document lists is asked for under /zy/files/ by its name as it stands, with
// "@2x" already part of it.
constexpr const char* springPath = "/zy/files/spring@2x.png";
constexpr const char* summerPath = "/zy/files/summer@2x.png";
// Written beside the downloaded pictures. After a start that kept none it is not there, as
// expectShippedDocument() checks.
constexpr const char* keptList = "zephlyFiles.txt";

/// The PNG made exactly `size` bytes long by a chunk of nothing before its end, such as a PNG may carry.
std::string paddedTo(std::string png, std::size_t size) {
    // A chunk has 12 bytes besides its data: length, type and checksum of 4 each. To bring 100
    // bytes to 1000 the data must be 888 long. The size asked for must be at least 12 more than
    // the picture's, or the unsigned subtraction wraps round.
    const std::size_t data = size - png.size() - 12;
    std::string chunk;
    // PNG writes the length with its highest byte first.
    for (int shift = 24; shift >= 0; shift -= 8) {
        chunk.push_back(static_cast<char>(data >> shift & 0xffU));
    }
    // The small first letter of the type marks a chunk that a decoder may skip. The four zeros
    // beyond the data take the checksum's place.
    chunk += "zzZz" + std::string(data + 4, '\0');
    // The last 12 bytes of a PNG are its empty end chunk, which has to stay last.
    png.insert(png.size() - 12, chunk);
    return png;
}

/// A document whose one title option is the picture `season`.png, to be downloaded.
std::string documentFor(const std::string& season) {
    const std::string page = "https://" + season + ".example/";
    // The picture is listed twice, plain and as "@2x". The game here asks for the second alone, so
    // a good start makes two requests: the document and one picture.
    return documentRating(page + "rate",
                          {{"mainmenuPromo", {downloadedOption(season + ".png", page)}},
                           {"files", {imageFile(season + ".png", ""), imageFile(season + "@2x.png")}}});
}

class OverHttps : public testing::Test {
protected:
    /// Made out to two names by default, so that a redirect from one to the other would arrive, were it
    /// followed.
    explicit OverHttps(std::string_view certifiedName = "IP:127.0.0.1,DNS:localhost", bool isTrusted = true)
        : server(certifiedName), network(isTrusted ? server.certificate() : "") {
        server.serve(settingsPath, documentFor("spring"));
        server.serve(springPath, picture);
    }

    /// Starts the game anew and waits for the title card: in real time while an answer is on its way.
    void start() {
        // Replaces the game but not the documents folder, so a second call is a restart that finds
        // what the first one kept.
        game.emplace(HarnessOptions{
            .adjustSettings = [this](BuildSettings& version) { version.promoHost = server.host(); },
            .network = &network,
            .documents = documents});
        // The game's clock runs faster than real time, so while the network is busy each look
        // sleeps for one step, or the game would give up on an answer still on its way. With a
        // stalling server there is nothing to wait for, and the ten seconds pass in game time
        // alone. A failure here leaves start() but not the test that called it.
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
        // Walks from the top of the sandbox, with paths told from the documents folder, so a file
        // written outside it shows up as "../name".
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

    void expectPlayToStartALesson() {
        game->tap(game->shows("titlePlayButtonV2.png") ? "titlePlayButtonV2.png"
                                                       : "titleContinueButtonV2.png");
        EXPECT_TRUE(game->waitUntil([this] { return game->state() == ScreenState::game; }, 3s))
            << game->screenAsText();
    }

    /// After a good start with the spring document: the next start fails, and leaves all as it was.
    void expectFallBackOnSpring() {
        // Taken before start(), which replaces the game that both are read through. A start must
        // therefore have gone before.
        const auto before = std::pair(cache(), game->savedText());
        start();
        EXPECT_TRUE(game->shows("spring.png"));
        EXPECT_EQ(std::pair(cache(), game->savedText()), before);
        // The full list, so neither a part of a failed download nor a file under another name can
        // go unnoticed.
        EXPECT_THAT(filesWritten(),
                    UnorderedElementsAre("savedData.txt", cacheFile, keptList, "spring@2x.png"));
    }

    void expectShippedDocument() {
        start();
        EXPECT_TRUE(game->shows("promoDefault.png"));
        EXPECT_THAT(filesWritten(), UnorderedElementsAre("savedData.txt", cacheFile));
    }

    // A real picture of the game's own, served under whatever name a test needs.
    const std::string picture =
        EngineHarness().platform().storage.read(Folder::resources, "Images/apple.png").value();
    // The order of these members matters: the documents path needs the sandbox, and the network
    // needs the server's certificate. The game comes last and so is destroyed first, while the
    // network that it points to still exists.
    TemporaryFolder sandbox;
    const std::string documents = sandbox.path() + "/home/documents";
    PromoServer server;
    CurlNetwork network;
    std::optional<GameHarness> game;
};

TEST_F(OverHttps, DownloadsOnceAndThenLivesOffTheCache) {
    start();
    // The document comes first, as it names the picture.
    EXPECT_THAT(server.takeRequests(), ElementsAre(settingsPath, springPath));
    EXPECT_EQ(game->platform().storage.read(Folder::documents, "spring@2x.png"), picture);
    // Behind the gate this button opens the option's own link; the rating link is reached through
    // the parents' menu.
    passGate(*game, "spring.png");
    passGate(*game);
    game->tap("rateButton.png");
    EXPECT_THAT(openedLinks(*game), ElementsAre("https://spring.example/", "https://spring.example/rate"));

    start();
    // The document is asked for at every start, but the picture is on disk and is not fetched
    // again.
    EXPECT_THAT(server.takeRequests(), ElementsAre(settingsPath));

    game.emplace(HarnessOptions{.documents = documents}); // offline
    game->waitForInput();
    EXPECT_TRUE(game->shows("spring.png"));
}

TEST_F(OverHttps, AFileThatDoesNotArriveWholeIsNotKeptAndIsAskedForAgain) {
    start();
    // From here on the document wants the summer picture, which the server does not have yet. As
    // the starts below fail, the game must go on showing spring.
    server.serve(settingsPath, documentFor("summer"));
    expectFallBackOnSpring(); // 404

    server.serve(summerPath, picture, "cut");
    expectFallBackOnSpring();

    // 9 MiB, which is more than the 8 MiB that a single file may have.
    server.serve(summerPath, std::string(9 << 20, 'x'));
    expectFallBackOnSpring();

    server.serve(summerPath, "", "redirect file:///etc/passwd");
    expectFallBackOnSpring();

    // Drops the requests of the earlier starts, so that the count below is of one start alone.
    server.takeRequests();
    server.serve(summerPath, "", std::string("redirect ") + summerPath); // round and round
    expectFallBackOnSpring();
    EXPECT_EQ(std::ranges::count(server.takeRequests(), summerPath), 1 + 5)
        << "the first ask and five redirects";

    // A redirect that stays on the same host is followed, and the picture is kept under the name
    // that was asked for. The failures before it have not put the game off asking.
    server.serve(summerPath, "", std::string("redirect ") + springPath);
    start();
    EXPECT_TRUE(game->shows("summer.png"));
}

TEST_F(OverHttps, AnUnusableDocumentNeverReplacesAGoodCache) {
    const auto listing = [](const std::string& name) {
        return documentRating("https://evil.example", {{"files", {imageFile(name)}}});
    };
    // Among these are bodies that are no JSON, JSON of the wrong shape, nesting 200,000 deep, and
    // a good document made too long by 2 MiB of spaces. The last four are well formed but list
    // names outside the folder or of the game's own files.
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
    // "../escaped.png" leads from /zy/files/ to this path, so the file would arrive if it were
    // asked for, and filesWritten() would show it.
    server.serve("/zy/escaped.png", picture);
    start();
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 100));
        server.takeRequests();
        server.serve(settingsPath, body);
        expectFallBackOnSpring();
        // The document alone is requested: one that is refused must not start a download.
        EXPECT_THAT(server.takeRequests(), ElementsAre(settingsPath));
    }
    // The spaces at the end can be lost without harm to the JSON, so the document must be refused
    // because the answer was cut and not because it cannot be parsed.
    server.serve(settingsPath, documentRating("https://cut.example") + std::string(500, ' '), "cut");
    expectFallBackOnSpring();
}

TEST_F(OverHttps, AHostileServerLeavesPlayTheRecordAndTheCacheWhole) {
    // Centred at (256, 192) and 512 by 384 large, it reaches from (0, 0) to (512, 384) and would
    // lie over the play button.
    const Json wholeStage{{"fileName", "selectScreenBG.png"},
                          {"path", "Images/UI/"},
                          {"width", 512},
                          {"height", 384},
                          {"x", 256},
                          {"y", 192},
                          {"promoURL", "https://evil.example/"}};
    // The same server under its other name. Both names have nine letters, which is why nine are
    // replaced.
    std::string elsewhere = server.host();
    elsewhere.replace(elsewhere.find("127.0.0.1"), 9, "localhost");
    struct Case {
        const char* what;
        std::string document;
        std::string picture;
        std::string fault;
    };
    const std::vector<Case> cases{
        {"an option over the whole stage", documentRating("a", {{"mainmenuPromo", {wholeStage}}}), "", ""},
        {"a picture that is a web page", documentFor("summer"), "<html><p>Sign in first</p></html>", ""},
        {"an empty picture", documentFor("summer"), "", ""},
        {"a picture cut short", documentFor("summer"), picture.substr(0, picture.size() / 2), ""},
        {"a redirect to another host", documentFor("summer"), "", "redirect " + elsewhere + springPath},
    };
    start();
    for (const auto& [what, document, body, fault] : cases) {
        SCOPED_TRACE(what);
        server.takeRequests();
        server.serve(settingsPath, document);
        server.serve(summerPath, body, fault);
        expectFallBackOnSpring();
        const std::vector<std::string> asked = server.takeRequests();
        // The first case lists no picture. In the others the summer picture is asked for once, and
        // the redirect to the other host leads to no further request.
        if (document.find("summer") != std::string::npos) {
            EXPECT_THAT(asked, ElementsAre(settingsPath, summerPath));
        } else {
            EXPECT_THAT(asked, ElementsAre(settingsPath));
        }
        // Playing may change the saved data, which does no harm to the next round:
        // expectFallBackOnSpring() notes the state anew each time.
        expectPlayToStartALesson();
    }
}

TEST_F(OverHttps, KeepsNoMoreThanItsBoundWhateverTheDocumentAsks) {
    // 150 pictures of the largest size that a single file may have.
    const auto path = [](int file) { return "/zy/files/big" + std::to_string(file) + "@2x.png"; };
    Json files = Json::array();
    for (int file = 0; file < 150; ++file) {
        files.push_back(imageFile(path(file).substr(10)));
    }
    const std::string big = paddedTo(picture, std::size_t{8} << 20U);
    // Five of the 150 are enough, as the game must stop before it reaches the fifth.
    for (int file = 0; file < 5; ++file) {
        server.serve(path(file), big);
    }

    start();
    server.serve(settingsPath, documentRating("https://big.example", {{"files", files}}));
    server.takeRequests();
    // expectFallBackOnSpring() would not do here: some of the big pictures are kept, so the list
    // of files is a longer one.
    for (int again = 0; again < 2; ++again) {
        const auto before = std::pair(cache(), game->savedText());
        start();
        EXPECT_TRUE(game->shows("spring.png"));
        EXPECT_EQ(std::pair(cache(), game->savedText()), before);
    }
    expectPlayToStartALesson();
    // The first start stops at the bound, and the second asks for no more than the one that did not fit.
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(settingsPath, path(0), path(1), path(2), path(3), settingsPath, path(3)));
    std::uintmax_t kept = 0;
    for (const std::string& file : filesWritten()) {
        kept += std::filesystem::file_size(documents + "/" + file);
    }
    // The sum takes in the saved data, the cached document and the list as well, for which 64 KiB
    // are allowed on top of the bound.
    EXPECT_LE(kept, KeptFiles::mostBytes + (64 << 10));
    // The fourth picture, which did not fit, has left no part of itself behind.
    EXPECT_FALSE(game->platform().storage.exists(Folder::documents, "big3@2x.png"));
}

TEST_F(OverHttps, AFolderThatTakesNoFilesHoldsUpNothing) {
    // The stream is a temporary, so the file is closed before the game starts. With a plain file
    // in its way, the documents folder cannot be made.
    std::ofstream(sandbox.path() + "/home") << "a file where the documents folder would be";
    start();
    EXPECT_THAT(server.takeRequests(), ElementsAre(settingsPath, springPath));
    // The picture was fetched but could not be kept, so the shipped promotion is shown.
    EXPECT_TRUE(game->shows("promoDefault.png"));
    const auto sounds = game->sounds();
    const auto music = std::ranges::find(sounds, "Audio/musicMenu.mp3", &SoundStarted::sound);
    ASSERT_NE(music, sounds.end());
    // The title's music begins at its fixed time, which any waiting for the folder would have put
    // off.
    EXPECT_EQ(music->at, 2600ms);
    expectPlayToStartALesson();
}

TEST_F(OverHttps, APictureThatWouldFillTheMemoryIsNotShown) {
    std::string huge = picture;
    // In a PNG the width and height follow 8 bytes of signature, 4 of length and 4 of type, hence
    // offset 16. Each becomes 32,767, which at 4 bytes a pixel would take over 4 billion bytes.
    // The length 8 is given because the text holds zeros.
    huge.replace(16, 8, std::string("\0\0\x7f\xff\0\0\x7f\xff", 8)); // the width and height that it claims
    server.serve(springPath, huge);
    start();
    EXPECT_FALSE(game->shows("spring.png"));
    // The option is still tried: its picture is reported as missing, and the title appears without
    // it.
    EXPECT_THAT(game->missing(), ElementsAre("spring.png"));
}

TEST_F(OverHttps, AServerThatStallsHoldsUpNoFrameAndIsGivenUpAfterTenSeconds) {
    server.serve(springPath, picture, "stall");
    expectShippedDocument();
    // The answer is still outstanding when the title is ready, so the game went on by its own
    // clock and not because the server let go.
    EXPECT_TRUE(server.isStalling());
    EXPECT_TRUE(network.isBusy());
    // 12,200 ms in all: the ten seconds until the game gives up, and 2,200 for the rest of the
    // start.
    EXPECT_NEAR(game->now().count(), 10'000 + 400 + 1100 + 700, 1);
}

struct UntrustedServer : OverHttps {
    // With false the network is not given the server's certificate, though the address in it is
    // right.
    UntrustedServer() : OverHttps("IP:127.0.0.1", false) {}
};

TEST_F(UntrustedServer, IsAskedNothing) {
    expectShippedDocument();
    // The certificate is judged before any request is sent, so the server's list stays empty.
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

struct ServerOfAnotherName : OverHttps {
    // Here the certificate is known to the network but made out to a name other than the host that
    // the game asks.
    ServerOfAnotherName() : OverHttps("DNS:elsewhere.example") {}
};

TEST_F(ServerOfAnotherName, IsAskedNothing) {
    expectShippedDocument();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

} // namespace
} // namespace pemberlin
