// HTTPS requests through the page's fetch, with the limits of the desktop's client; answers are handed over
// by `poll`.
#pragma once

#include "engine/platform.h"

#include <cstdint>
#include <map>
#include <vector>

namespace pemberlin {

class WebNetwork;

extern "C" {
__attribute__((import_module("net"), import_name("get"))) void
netGet(WebNetwork* owner, std::uint32_t request, const char* url, std::size_t length, std::size_t maxBytes);
/// Hands every answer that has come since the last call to `pemberlin_net_answered`, before it returns.
__attribute__((import_module("net"), import_name("poll"))) void netPoll(WebNetwork* owner);

/// An answer: the body, which the network frees, is null when it is empty.
__attribute__((export_name("pemberlin_net_answered"))) void
pemberlinNetAnswered(WebNetwork* network, std::uint32_t request, int isError, int status, char* body,
                     std::size_t length);
}

class WebNetwork final : public Network {
public:
    void answered(std::uint32_t request, HttpResponse response);

    void get(const std::string& url, std::size_t maxBytes,
             std::function<void(const HttpResponse&)> answered) override;
    void poll() override;

    /// The game that asked has ended: what it still waits for reaches nobody when it comes.
    void forgetRequests() {
        open.clear();
        done.clear();
    }

private:
    struct Answer {
        std::function<void(const HttpResponse&)> answered;
        HttpResponse response;
    };

    std::map<std::uint32_t, std::function<void(const HttpResponse&)>> open;
    std::vector<Answer> done;
    std::uint32_t requestCount = 0;
};

} // namespace pemberlin
