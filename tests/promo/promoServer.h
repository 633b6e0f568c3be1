// A real HTTPS server on loopback, for as long as the object lives: see server.py.
#pragma once

#include "drive/temporaryFolder.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

namespace pemberlin {

class PromoServer {
public:
    /// Its certificate is made out to `certifiedName`, or to several names: "IP:127.0.0.1,DNS:localhost".
    explicit PromoServer(std::string_view certifiedName = "IP:127.0.0.1");
    ~PromoServer();
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    const std::string& host() const { return address; }
    std::string certificate() const { return folder / "certificate.pem"; }

    /// `fault` is "cut", "stall" or "redirect URL".
    void serve(const std::string& path, std::string_view body, std::string_view fault = "") const;

    /// Whether a client has been left waiting.
    bool isStalling() const;

    /// The paths that were asked for since the last call.
    std::vector<std::string> takeRequests() const;

private:
    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path();
    std::FILE* input; ///< the server ends when it is closed
    std::string address;
};

} // namespace pemberlin
