// Pictures decoded by the browser: the page downloads each file and decodes it, and hands its pixels back
// when they are there. Nothing here waits, so a picture that has not arrived is simply not drawn yet.
#pragma once

#include "host/graphics/pictureDecoder.h"

#include <deque>
#include <map>
#include <set>
#include <vector>

namespace pemberlin {

class WebPictures;

extern "C" {
/// Asks the page for a picture. The page answers with `pemberlin_picture_pixels`, then
/// `pemberlin_picture_arrived`, with the receiver and the ticket.
__attribute__((import_module("page"), import_name("fetchPicture"))) void
pageFetchPicture(WebPictures* receiver, std::size_t ticket, const char* path, std::size_t length,
                 int isUrgent);

/// Where the page writes an arriving picture's pixels, unmultiplied, row by row, just before it calls
/// `pemberlin_picture_arrived` with the same size. The place is the same for every picture, so it stays valid
/// only until that call.
__attribute__((export_name("pemberlin_picture_pixels"))) Pixel* pemberlinPicturePixels(WebPictures* receiver,
                                                                                       int width, int height);

/// The page's answer: a size of 0 when the download failed or was no picture.
__attribute__((export_name("pemberlin_picture_arrived"))) void
pemberlinPictureArrived(WebPictures* receiver, std::size_t ticket, int width, int height);
}

/// It must live as long as the page: the page answers to its address.
class WebPictures final : public PictureDecoder {
public:
    /// Room for the pixels of the next arrival.
    Pixel* pixelsFor(PixelSize size);

    /// The pixels of the last `pixelsFor` are this download's; no size when it failed or was no picture.
    void arrived(std::size_t ticket, PixelSize size);

    /// How many have been asked for and have not arrived.
    std::size_t pendingCount() const { return asked.size() + later.size(); }

    /// Whether a frame has waited for one that has not arrived.
    bool isNeedingAny() const { return !needed.empty(); }

    void request(const std::string& path, bool isUrgent) override;
    std::optional<Decoded> takeWaiting(const std::string& path) override;
    std::optional<Decoded> takeFinished() override;

private:
    std::optional<Decoded> take(std::map<std::string, TextureImage>::iterator found);
    void ask(const std::string& path, bool isUrgent);
    /// Asks for those that wait, while there is room ahead.
    void askLater();

    std::vector<std::string> tickets;          ///< the path of each request, by its number
    std::set<std::string, std::less<>> asked;  ///< asked of the page and not yet arrived
    std::set<std::string, std::less<>> needed; ///< those of `asked` that a frame waits for
    std::deque<std::string> later;             ///< wanted ahead, and not asked of the page while too many are
    std::map<std::string, TextureImage> done;
    Bitmap arriving; ///< reused, so that a burst of arrivals never holds more than one picture's pixels
};

} // namespace pemberlin
