// Pictures decoded by the browser: the page downloads each file and decodes it, and hands its pixels back
// when they are there. Nothing here waits, so a picture that has not arrived is simply not drawn yet.
#pragma once

#include "host/graphics/pictureDecoder.h"

#include <map>
#include <set>
#include <vector>

namespace pemberlin {

class WebPictures;

extern "C" {
/// Asks the page for a picture. The page calls `pemberlin_picture_arrived` with the receiver and the ticket.
__attribute__((import_module("page"), import_name("fetchPicture"))) void
pageFetchPicture(WebPictures* receiver, std::size_t ticket, const char* path, std::size_t length,
                 int isUrgent);

/// The page's answer, with pixels that the receiver frees: null, or a size of 0, when the download failed
/// or was no picture.
__attribute__((export_name("pemberlin_picture_arrived"))) void
pemberlinPictureArrived(WebPictures* receiver, std::size_t ticket, Pixel* pixels, int width, int height);
}

/// It must live as long as the page: the page answers to its address.
class WebPictures final : public PictureDecoder {
public:
    /// A download's pixels, unmultiplied, row by row; no size when it failed or was no picture.
    void arrived(std::size_t ticket, const Pixel* pixels, PixelSize size);

    /// How many have been asked for and have not arrived.
    std::size_t pendingCount() const { return asked.size(); }

    void request(const std::string& path, bool isUrgent) override;
    std::optional<Decoded> takeWaiting(const std::string& path) override;
    std::optional<Decoded> takeFinished() override;

private:
    std::optional<Decoded> take(std::map<std::string, TextureImage>::iterator found);

    std::vector<std::string> tickets;         ///< the path of each request, by its number
    std::set<std::string, std::less<>> asked; ///< requested and not yet arrived
    std::map<std::string, TextureImage> done;
};

} // namespace pemberlin
