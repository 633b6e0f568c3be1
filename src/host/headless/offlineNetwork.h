// A network on which every request fails at once.
#pragma once

#include "engine/platform.h"

#include <utility>
#include <vector>

namespace pemberlin {

class OfflineNetwork final : public Network {
public:
    void get(const std::string& url, std::size_t /*maxBytes*/,
             std::function<void(const HttpResponse&)> answered) override {
        requested.push_back(url);
        waiting.push_back(std::move(answered));
    }

    void poll() override {
        // The list is emptied before the loop, so a callback that calls `get` again joins a fresh
        // list and waits for the next poll, instead of growing the one being walked.
        for (const auto& answered : std::exchange(waiting, {})) {
            answered({});
        }
    }

    std::vector<std::string> requested;

private:
    std::vector<std::function<void(const HttpResponse&)>> waiting;
};

} // namespace pemberlin
