// pemberlin-drive: the real game with no window and no waiting, driven by lines on standard input.
#include "drive/commands.h"
#include "host/commandLine.h"
#include "host/network/curlNetwork.h"

#include <ctime>

namespace pemberlin {
namespace {

struct Overrides {
    std::optional<std::string> store;
    std::optional<std::string> promoID;
    std::optional<std::string> promoHost;
    bool isSubscriptionBuild = false;

    void operator()(BuildSettings& version) const {
        version.appStore = store.value_or(version.appStore);
        version.zephlyID = promoID.value_or(version.zephlyID);
        version.promoHost = promoHost.value_or(version.promoHost);
        if (version.promoHost.ends_with('/')) {
            version.promoHost.pop_back();
        }
        if (isSubscriptionBuild) {
            version.bundleID = version.subscriptionBundleID;
        }
    }
};

void drive(HarnessOptions options, const Overrides& overrides, const std::string& caFile) {
    std::optional<CurlNetwork> network;
    if (overrides.promoHost) {
        options.network = &network.emplace(caFile);
    }
    options.adjustSettings = overrides;
    // A folder that outlives the run is written as the shipped game writes it.
    options.durability = options.documents.empty() ? Durability::cached : Durability::flushed;

    GameHarness game(std::move(options));
    Commands commands(game, [&network] { return network && network->isBusy(); });
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << commands.answer(line) << std::endl;
    }
}

} // namespace
} // namespace pemberlin

// `runProgram` turns bad options and what the machine lacks into a line and an exit code. Anything else that
// escapes is a fault of the program itself, which should end it as loudly as an uncaught exception does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace pemberlin;
    HarnessOptions options{.clock = std::time(nullptr)};
    Overrides overrides;
    std::string caFile;

    CLI::App line("Plays Pemberlin with no window, by commands on standard input.", "pemberlin-drive");
    addHostOptions(line, options.device, options.documents, options.simulator);
    line.add_option("--clock", options.clock, "The wall clock at the start, in Unix time")
        ->check(CLI::Range(std::int64_t{0}, std::int64_t{1} << 53));
    line.add_option("--store", overrides.store, "The store variant");
    line.add_option("--promo-id", overrides.promoID, "The app's id on the promotion server");
    line.add_flag("--subscription-build", overrides.isSubscriptionBuild, "Run as the subscription edition");
    line.add_option("--promo-host", overrides.promoHost,
                    "Ask this promotion server; else requests fail at once");
    line.add_option("--ca-file", caFile, "Trust this certificate")->check(CLI::ExistingFile);
    return runProgram(line, argc, argv, [&] { drive(options, overrides, caFile); });
}
