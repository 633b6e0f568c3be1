/*
 * Gives the game its pictures, hit masks and text measures in the browser, and draws its frames
 * with the renderer. Loading a picture only checks that it is usable and records its source under
 * a new id; the renderer is handed that same list of sources. A site picture loaded before the
 * masks have arrived waits in a second list until a later call fetches its mask. Losing the
 * drawing context drops the renderer, and the next frame builds another.
 */
#include "host/web/webDisplay.h"

#include "host/graphics/hitMasks.h"

#include <cstdlib>
#include <memory>

namespace pemberlin {
namespace {

/// Downloaded pictures are named apart from the site's, since the page fetches them from its storage.
constexpr std::string_view documentsPrefix = "documents:";

std::optional<std::string> hitMaskFile(std::string_view picturePath) {
    const std::string path = hitMaskPath(picturePath);
    char* bytes = nullptr;
    const int length = pageHitMask(path.data(), path.size(), &bytes);
    // Only a negative length means that there is no mask file; nothing is freed then.
    if (length < 0) {
        return std::nullopt;
    }
    std::string file(bytes, static_cast<std::size_t>(length));
    std::free(bytes);
    return file;
}

/// A downloaded picture as far as its hit mask needs it: only its alpha, which the page decoded ahead.
Bitmap documentShape(std::string_view name) {
    std::uint8_t* alpha = nullptr;
    const int packed = pageDocumentAlpha(name.data(), name.size(), &alpha);
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> owned(alpha, std::free);
    // Width and height share one number: 13107300 is 200 * 65536 + 100, so 200 by 100. A picture
    // not decoded gives 0, an empty shape, and the loop never touches the null pointer.
    Bitmap shape(packed / 65536, packed % 65536);
    for (std::size_t index = 0; index < shape.pixels.size(); ++index) {
        shape.pixels[index].a = alpha[index];
    }
    return shape;
}

bool looksLikePicture(std::string_view content) {
    using namespace std::string_view_literals;
    return content.starts_with("\x89PNG\r\n\x1a\n"sv) || content.starts_with("\xff\xd8\xff"sv);
}

} // namespace

void WebDisplay::drawFrame(const Stage& stage, PixelSize canvas) {
    Renderer& painter = renderer ? *renderer : renderer.emplace(sources, fonts, pictures);
    painter.draw(stage, canvas, FrameKind::moving);
    painter.prepareAhead(stage);
    // Read after drawing, since the drawing is what asks for the pictures. This can only end a
    // renewal, never begin one.
    renewing = renewing && pictures.pendingCount() > 0;
}

void WebDisplay::renewRenderer() {
    // The lost context took every GL object with it, so the old renderer's deletions do nothing.
    renderer.reset();
    renewing = true;
}

std::optional<PictureId> WebDisplay::loadPicture(Folder folder, std::string_view path,
                                                 std::string_view suffix) {
    // The suffix goes before the last dot: "logo.png" with "-big" becomes "logo-big.png". Without
    // a dot it goes at the end. The plain path is tried second.
    const std::string variant = std::string(path).insert(std::min(path.rfind('.'), path.size()), suffix);
    for (const std::string_view name : {std::string_view(variant), path}) {
        if (isUsable(folder, std::string(name))) {
            const std::string source =
                folder == Folder::documents ? std::string(documentsPrefix).append(name) : std::string(name);
            sources.push_back({source});
            // The id is the index in the list, so sources must never be removed or reordered.
            const auto picture = static_cast<PictureId>(sources.size() - 1);
            if (folder == Folder::resources && !hasFontsAndMasks()) {
                // The plain path is kept, not the variant's name, because a resource's mask is
                // looked up by it.
                unmasked.emplace_back(picture, path);
            } else {
                learnMask(picture, folder, path, name);
            }
            return picture;
        }
    }
    reportMissing(path);
    return std::nullopt;
}

void WebDisplay::learnMask(PictureId picture, Folder folder, std::string_view path, std::string_view name) {
    // A resource brings its mask from the build; a download's is made from its pixels, as the desktop makes
    // it.
    const auto maskFile = folder == Folder::resources ? hitMaskFile(path) : std::nullopt;
    const auto mask = maskFile                      ? decodeHitMask(*maskFile)
                      : folder == Folder::documents ? makeHitMask(documentShape(name))
                                                    : std::nullopt;
    if (mask) {
        hitMasks.emplace(picture, *mask);
    }
}

bool WebDisplay::hasFontsAndMasks() {
    // Once true it stays true, and the page is not asked again.
    hasEverything = hasEverything || pageFontsAndMasksArrived() != 0;
    return hasEverything;
}

bool WebDisplay::learnLateMasks() {
    // After the masks have arrived, `loadPicture` adds nothing more to this list, so true is
    // returned at most once.
    if (unmasked.empty() || !hasFontsAndMasks()) {
        return false;
    }
    for (const auto& [picture, path] : unmasked) {
        learnMask(picture, Folder::resources, path, path);
    }
    unmasked.clear();
    return true;
}

bool WebDisplay::isUsable(Folder folder, const std::string& path) const {
    if (folder == Folder::resources) {
        return pagePictureSize(path.data(), path.size()) > 0;
    }
    // A download is judged by its first bytes, whatever its name says.
    const auto content = storage.read(Folder::documents, path);
    return content && looksLikePicture(*content);
}

std::optional<HitMask> WebDisplay::hitMask(PictureId picture) const {
    const auto found = hitMasks.find(picture);
    return found != hitMasks.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<PictureId> WebDisplay::captureScreen(const Stage& /*stage*/) {
    return std::nullopt;
}

void WebDisplay::saveCapture(PictureId /*capture*/, std::string_view /*name*/) {}

double WebDisplay::textWidth(std::string_view font, double size, std::string_view line) {
    return fonts.textWidth(font, size, line);
}

double WebDisplay::lineHeight(std::string_view font, double size) {
    return fonts.lineHeight(font, size);
}

} // namespace pemberlin
