// Threads that turn picture files into texture images while the game goes on.
#pragma once

#include "host/graphics/textureImage.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace pemberlin {

/// All its functions are for the one thread that draws.
class DecoderPool {
public:
    DecoderPool();

    /// Has a file decoded, unless that is under way. An urgent one goes before all that wait.
    void request(const std::string& path, bool isUrgent);

    /// Requests a file urgently, and waits until it or another is done. Returns that file if it is done, or
    /// else the other, with its path, so that it can be made a texture while the file is still decoding.
    std::pair<std::string, TextureImage> takeWaiting(const std::string& path);

    /// Any one that is done, with its path.
    std::optional<std::pair<std::string, TextureImage>> takeFinished();

private:
    struct Request {
        std::string path;
        bool isUrgent;
    };

    using Jobs = std::map<std::string, std::optional<TextureImage>>;

    /// With the lock held.
    std::pair<std::string, TextureImage> take(Jobs::iterator done);
    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Request> waiting;
    Jobs begun;
    std::vector<std::jthread> threads;
};

} // namespace pemberlin
