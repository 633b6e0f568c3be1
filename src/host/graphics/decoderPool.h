// Threads that turn picture files into texture images while the game goes on.
#pragma once

#include "host/graphics/pictureDecoder.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace pemberlin {

/// It always waits: `takeWaiting` returns a picture every time.
class DecoderPool final : public PictureDecoder {
public:
    DecoderPool();

    void request(const std::string& path, bool isUrgent) override;
    std::optional<Decoded> takeWaiting(const std::string& path) override;
    std::optional<Decoded> takeFinished() override;

private:
    struct Request {
        std::string path;
        bool isUrgent;
    };

    using Jobs = std::map<std::string, std::optional<TextureImage>>;

    /// With the lock held.
    Decoded take(Jobs::iterator done);
    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Request> waiting;
    Jobs begun;
    std::vector<std::jthread> threads;
};

} // namespace pemberlin
