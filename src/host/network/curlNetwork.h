// HTTPS through libcurl. Each request has a thread, since merely loading the trusted certificates takes
// longer than a step; answers are handed over by `poll`.
#pragma once

#include "engine/platform.h"

#include <list>

namespace pemberlin {

class CurlNetwork final : public Network {
public:
    /// With a `caFile`, the certificates in it are trusted in place of the system's.
    explicit CurlNetwork(std::string caFile = {});
    ~CurlNetwork() override;

    bool isBusy() const;

    void get(const std::string& url, std::size_t maxBytes,
             std::function<void(const HttpResponse&)> answered) override;
    void poll() override;

private:
    struct Request;

    std::string caFile;
    std::list<Request> requests;
};

} // namespace pemberlin
