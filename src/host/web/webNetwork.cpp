/*
 * Sends the game's requests through the page and keeps each callback under its number until the
 * answer comes. Answers are queued on arrival, and callbacks run only from `poll`.
 */
#include "host/web/webNetwork.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace pemberlin {

extern "C" void pemberlinNetAnswered(WebNetwork* network, std::uint32_t request, int isError, int status,
                                     char* body, std::size_t length) {
    const std::unique_ptr<char, decltype(&std::free)> owned(body, std::free);
    network->answered(request, {.isError = isError != 0,
                                .status = status,
                                .body = body == nullptr ? std::string() : std::string(body, length)});
}

void WebNetwork::answered(std::uint32_t request, HttpResponse response) {
    // Taking the callback out means a second answer to the same number, or one to an unknown
    // number, is dropped.
    if (auto asked = open.extract(request)) {
        done.push_back({std::move(asked.mapped()), std::move(response)});
    }
}

void WebNetwork::get(const std::string& url, std::size_t maxBytes,
                     std::function<void(const HttpResponse&)> answered) {
    const std::uint32_t request = ++requestCount;
    // Stored before the page is asked, so that even an immediate answer finds its callback.
    open.emplace(request, std::move(answered));
    netGet(this, request, url.data(), url.size(), maxBytes);
}

void WebNetwork::poll() {
    netPoll(this);
    // Taken first, since an answer may lead to new requests.
    for (const Answer& answer : std::exchange(done, {})) {
        answer.answered(answer.response);
    }
}

} // namespace pemberlin
