#include "host/web/webPictures.h"

#include <cstdlib>
#include <cstring>

namespace pemberlin {

extern "C" void pemberlinPictureArrived(WebPictures* receiver, std::size_t ticket, Pixel* pixels, int width,
                                        int height) {
    receiver->arrived(ticket, pixels, {width, height});
    std::free(pixels);
}

void WebPictures::arrived(std::size_t ticket, const Pixel* pixels, PixelSize size) {
    Bitmap picture;
    if (pixels != nullptr && size.width > 0 && size.height > 0) {
        picture = Bitmap(size.width, size.height);
        std::memcpy(picture.pixels.data(), pixels, picture.pixels.size() * sizeof(Pixel));
        premultiplyAlpha(picture);
    }
    const std::string& path = tickets.at(ticket);
    if (asked.erase(path) > 0) {
        done.insert_or_assign(path, preparePictureTexture(picture));
    }
}

void WebPictures::request(const std::string& path, bool isUrgent) {
    if (asked.contains(path) || done.contains(path)) {
        return;
    }
    asked.insert(path);
    tickets.push_back(path);
    pageFetchPicture(this, tickets.size() - 1, path.data(), path.size(), isUrgent ? 1 : 0);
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
    return Decoded{std::move(job.key()), std::move(job.mapped())};
}

} // namespace pemberlin
