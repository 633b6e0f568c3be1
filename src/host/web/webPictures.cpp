#include "host/web/webPictures.h"

#include <algorithm>

namespace pemberlin {
namespace {

/// Pictures asked for ahead wait while so many are on their way or wait to be taken, since each may hold
/// megabytes of the module's memory once it has arrived; one that the screen needs now is always asked for.
constexpr std::size_t mostAhead = 6;

} // namespace

extern "C" Pixel* pemberlinPicturePixels(WebPictures* receiver, int width, int height) {
    return receiver->pixelsFor({width, height});
}

extern "C" void pemberlinPictureArrived(WebPictures* receiver, std::size_t ticket, int width, int height) {
    receiver->arrived(ticket, {width, height});
}

Pixel* WebPictures::pixelsFor(PixelSize size) {
    arriving.width = std::max(size.width, 0);
    arriving.height = std::max(size.height, 0);
    // Shrinking keeps the capacity, so the largest picture so far sets the memory that arrivals take.
    arriving.pixels.resize(static_cast<std::size_t>(arriving.width) * arriving.height);
    return arriving.pixels.data();
}

void WebPictures::arrived(std::size_t ticket, PixelSize size) {
    const std::string& path = tickets.at(ticket);
    const bool isPicture =
        size.width > 0 && size.height > 0 && size.width == arriving.width && size.height == arriving.height;
    needed.erase(path);
    if (asked.erase(path) > 0) {
        if (isPicture) {
            premultiplyAlpha(arriving);
        }
        done.insert_or_assign(path, isPicture ? preparePictureTexture(arriving) : TextureImage{});
    }
    askLater();
}

void WebPictures::request(const std::string& path, bool isUrgent) {
    if (asked.contains(path)) {
        if (isUrgent) {
            needed.insert(path);
        }
        return;
    }
    if (done.contains(path)) {
        return;
    }
    const auto waiting = std::ranges::find(later, path);
    if (waiting != later.end()) {
        if (!isUrgent) {
            return;
        }
        later.erase(waiting);
    }
    if (isUrgent || asked.size() + done.size() < mostAhead) {
        ask(path, isUrgent);
    } else {
        later.push_back(path);
    }
}

void WebPictures::ask(const std::string& path, bool isUrgent) {
    asked.insert(path);
    if (isUrgent) {
        needed.insert(path);
    }
    tickets.push_back(path);
    pageFetchPicture(this, tickets.size() - 1, path.data(), path.size(), isUrgent ? 1 : 0);
}

void WebPictures::askLater() {
    while (!later.empty() && asked.size() + done.size() < mostAhead) {
        const std::string path = std::move(later.front());
        later.pop_front();
        ask(path, false);
    }
}

std::optional<PictureDecoder::Decoded> WebPictures::takeWaiting(const std::string& path) {
    request(path, true);
    const auto wanted = done.find(path);
    return take(wanted != done.end() ? wanted : done.begin());
}

std::optional<PictureDecoder::Decoded> WebPictures::takeFinished() {
    return take(done.begin());
}

std::optional<PictureDecoder::Decoded>
WebPictures::take(std::map<std::string, TextureImage>::iterator found) {
    if (found == done.end()) {
        return std::nullopt;
    }
    auto job = done.extract(found);
    askLater();
    return Decoded{std::move(job.key()), std::move(job.mapped())};
}

} // namespace pemberlin
