// Where the pictures' texture images come from: threads that decode files, or a browser that decodes
// downloads.
#pragma once

#include "host/graphics/textureImage.h"

#include <optional>
#include <string>
#include <utility>

namespace pemberlin {

/// All its functions are for the one thread that draws.
class PictureDecoder {
public:
    using Decoded = std::pair<std::string, TextureImage>; ///< a picture's path and its image

    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    virtual ~PictureDecoder() = default;

    /// Has a file decoded, unless that is under way. An urgent one goes before all that wait.
    virtual void request(const std::string& path, bool isUrgent) = 0;

    /// Requests a file urgently, and waits until it or another is done, where waiting is possible. Returns
    /// that file if it is done, or else another, so that it can be made a texture while the file is still
    /// decoding. Nothing only when nothing is done and the host cannot wait.
    virtual std::optional<Decoded> takeWaiting(const std::string& path) = 0;

    /// Any one that is done.
    virtual std::optional<Decoded> takeFinished() = 0;
};

} // namespace pemberlin
