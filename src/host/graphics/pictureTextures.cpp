/*
 * Finds the texture of a picture in the cache, or has it made from a capture's pixels or a decoded
 * file. `get` waits for what is drawn now, while `prepareAhead` walks the stage and requests what
 * may be drawn soon. Textures are cached under the source's path, for captures too.
 */
#include "host/graphics/pictureTextures.h"

#include <utility>

namespace pemberlin {
namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20U;
constexpr std::size_t budget = 40 * mebibyte;
constexpr std::size_t mostUploadedAhead = 2 * mebibyte; ///< in one frame

} // namespace

PictureTextures::PictureTextures(const std::vector<PictureSource>& sources, PictureDecoder& decoders)
    : sources(sources), cache(budget), decoders(decoders) {}

bool PictureTextures::expect(PictureId picture) {
    return need(picture, true);
}

const Texture* PictureTextures::get(PictureId picture) {
    const PictureSource& source = sourceOf(picture);
    if (!source.capture.pixels.empty() && cache.find(source.path) == nullptr) {
        cache.add(source.path, prepareTexture(source.capture, Mipmaps::without));
    }
    // While the picture decodes, the others that this frame needs are uploaded as they are done.
    for (;;) {
        if (const Texture* const texture = cache.find(source.path)) {
            return texture;
        }
        const auto done = decoders.takeWaiting(source.path);
        if (!done) {
            return nullptr;
        }
        cache.add(done->first, done->second);
    }
}

void PictureTextures::prepareAhead(const DisplayObject& root) {
    ++round;
    lastOnStage.resize(sources.size());
    prepare(root, true);

    // The amount is checked before each picture, so the last one may go beyond it.
    for (std::size_t uploaded = 0; uploaded < mostUploadedAhead;) {
        const auto finished = decoders.takeFinished();
        if (!finished) {
            break;
        }
        uploaded += cache.add(finished->first, finished->second).bytes;
    }
}

void PictureTextures::prepare(const DisplayObject& object, bool parentShows) {
    const bool shows = parentShows && object.alpha > 0;
    prepare(object.picture(), shows);
    prepare(object.mask ? object.mask->picture : nullptr, shows);
    // Hidden children are still visited, because a new picture is requested even if it does not
    // show.
    for (const Node& child : object.children()) {
        prepare(*child, shows);
    }
}

void PictureTextures::prepare(const Picture* picture, bool shows) {
    if (picture == nullptr || !picture->id) {
        return;
    }
    // A picture that stays hidden gets one chance only: all of those together would not fit the budget.
    const bool isNew =
        std::exchange(lastOnStage.at(static_cast<std::size_t>(*picture->id)), round) + 1 < round;
    // Last seen in round 5 and now in 8, a picture is new, as 6 < 8; seen in 7, it is not. A
    // second object with the same picture in this round finds 8 and is not new either.
    if (shows || isNew) {
        need(*picture->id, false);
    }
}

bool PictureTextures::need(PictureId picture, bool isUrgent) {
    const PictureSource& source = sourceOf(picture);
    // A capture's pixels count as at hand, since `get` can make the texture from them at once.
    const bool isAtHand = cache.find(source.path) != nullptr || !source.capture.pixels.empty();
    if (!isAtHand) {
        decoders.request(source.path, isUrgent);
    }
    return isAtHand;
}

} // namespace pemberlin
