/*
 * Decodes picture files on worker threads, so that the drawing thread need not. A path goes from
 * `waiting` to `begun`, stays there without an image while its worker decodes, and leaves when
 * `take` hands it out. The mutex guards both containers but is released while a file is decoded.
 * Workers and the drawing thread sleep on the same condition variable.
 */
#include "host/graphics/decoderPool.h"

#include <algorithm>

namespace pemberlin {
namespace {

constexpr int threadCount = 3;

/// Work in advance pauses while so many images wait to be taken, since each may hold megabytes.
constexpr std::size_t mostAhead = 6;

} // namespace

DecoderPool::DecoderPool() {
    for (int count = 0; count < threadCount; ++count) {
        threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

void DecoderPool::request(const std::string& path, bool isUrgent) {
    const std::lock_guard lock(mutex);
    const auto queued = std::ranges::find(waiting, path, &Request::path);
    if (begun.contains(path) || (queued != waiting.end() && (queued->isUrgent || !isUrgent))) {
        return;
    }
    if (queued != waiting.end()) {
        waiting.erase(queued);
    }
    // Urgent requests keep their order among themselves: an urgent D joins urgent A and plain B
    // and C as A, D, B, C.
    waiting.insert(isUrgent ? std::ranges::find(waiting, false, &Request::isUrgent) : waiting.end(),
                   {path, isUrgent});
    changed.notify_all();
}

std::optional<PictureDecoder::Decoded> DecoderPool::takeWaiting(const std::string& path) {
    // `request` takes the lock itself, so it has to return before this function locks.
    request(path, true);
    std::unique_lock lock(mutex);
    const auto isDone = [](const auto& job) { return job.second.has_value(); };
    changed.wait(lock, [&] { return std::ranges::any_of(begun, isDone); });
    const auto wanted = begun.find(path);
    return take(wanted != begun.end() && wanted->second ? wanted : std::ranges::find_if(begun, isDone));
}

std::optional<PictureDecoder::Decoded> DecoderPool::takeFinished() {
    const std::lock_guard lock(mutex);
    const auto done = std::ranges::find_if(begun, [](const auto& job) { return job.second.has_value(); });
    if (done == begun.end()) {
        return std::nullopt;
    }
    return take(done);
}

PictureDecoder::Decoded DecoderPool::take(Jobs::iterator done) {
    auto job = begun.extract(done);
    // `begun` is one smaller now, which may let a worker start another picture in advance.
    changed.notify_all();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): both callers found it decoded
    return {std::move(job.key()), std::move(*job.mapped())};
}

void DecoderPool::work(const std::stop_token& stop) {
    const auto hasWork = [this] {
        return !waiting.empty() && (waiting.front().isUrgent || begun.size() < mostAhead);
    };
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        const std::string path = std::move(waiting.front().path);
        waiting.pop_front();
        // The empty entry makes `request` turn this path away while the lock is released.
        begun[path] = std::nullopt;

        lock.unlock();
        TextureImage image = preparePictureTexture(decodePicture(path));
        lock.lock();

        begun[path] = std::move(image);
        changed.notify_all();
    }
}

} // namespace pemberlin
