/*
 * Runs the server as a child process and talks to it through a shared temporary folder. The
 * constructor starts the process and waits for the port it writes there, which completes the
 * address. After that, pages and their faults go in as files, and the stall marker and the request
 * log come out as files.
 */
#include "promoServer.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace pemberlin {

using namespace std::chrono_literals;

PromoServer::PromoServer(std::string_view certifiedName) {
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    const std::string command =
        std::string(PROMO_SERVER_COMMAND " '") + folder.string() + "' " + std::string(certifiedName);
    // The "e" closes this end of the pipe in programs started later. A copy held by one of them
    // would keep the pipe open after `pclose`.
    input = ::popen(command.c_str(), "we");

    std::string port;
    // The port is read again every 10 ms until a word can be read, for at most 3000 tries, or
    // about 30 seconds.
    for (int tries = 0; !(std::ifstream(folder / "port") >> port); ++tries) {
        if (input == nullptr || tries == 3000) {
            throw std::runtime_error("the promotion server did not start");
        }
        std::this_thread::sleep_for(10ms);
    }
    address = "https://127.0.0.1:" + port;
}

PromoServer::~PromoServer() {
    ::pclose(input);
}

void PromoServer::serve(const std::string& path, std::string_view body, std::string_view fault) const {
    // The path starts with a slash, so it is joined as text: the `/` operator would take it as
    // absolute and drop the folder. The fault file is rewritten on each call, which clears an
    // earlier fault.
    const std::filesystem::path file = folder.string() + "/site" + path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << body;
    std::ofstream(file.string() + ".fault") << fault;
}

bool PromoServer::isStalling() const {
    return std::filesystem::exists(folder / "stalling");
}

std::vector<std::string> PromoServer::takeRequests() const {
    std::ifstream log(folder / "requests.txt");
    // The log is opened before it is removed, and on POSIX an open file stays readable. The next
    // call then starts from a new log, and a missing one gives an empty list.
    std::filesystem::remove(folder / "requests.txt");
    return {std::istream_iterator<std::string>(log), {}};
}

} // namespace pemberlin
