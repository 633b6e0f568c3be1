#include "host/web/webDisplay.h"

#include "host/graphics/hitMasks.h"

#include <cstdlib>

namespace pemberlin {
namespace {

/// Downloaded pictures are named apart from the site's, since the page fetches them from its storage.
constexpr std::string_view documentsPrefix = "documents:";

std::optional<std::string> hitMaskFile(std::string_view picturePath) {
    const std::string path = hitMaskPath(picturePath);
    char* bytes = nullptr;
    const int length = pageHitMask(path.data(), path.size(), &bytes);
    if (length < 0) {
        return std::nullopt;
    }
    std::string file(bytes, static_cast<std::size_t>(length));
    std::free(bytes);
    return file;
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
}

std::optional<PictureId> WebDisplay::loadPicture(Folder folder, std::string_view path,
                                                 std::string_view suffix) {
    const std::string variant = std::string(path).insert(std::min(path.rfind('.'), path.size()), suffix);
    for (const std::string_view name : {std::string_view(variant), path}) {
        if (isUsable(folder, std::string(name))) {
            const std::string source =
                folder == Folder::documents ? std::string(documentsPrefix).append(name) : std::string(name);
            sources.push_back({source});
            const auto picture = static_cast<PictureId>(sources.size() - 1);
            // A downloaded picture's mask would need its pixels, which come later: its whole box is touched.
            const auto maskFile = folder == Folder::resources ? hitMaskFile(path) : std::nullopt;
            if (const auto mask = maskFile ? decodeHitMask(*maskFile) : std::nullopt) {
                hitMasks.emplace(picture, *mask);
            }
            return picture;
        }
    }
    reportMissing(path);
    return std::nullopt;
}

bool WebDisplay::isUsable(Folder folder, const std::string& path) const {
    if (folder == Folder::resources) {
        return pagePictureSize(path.data(), path.size()) > 0;
    }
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
