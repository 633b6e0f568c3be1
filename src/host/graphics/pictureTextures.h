// The pictures' textures: decoded ahead where that is possible, and kept within a budget of memory.
#pragma once

#include "engine/node.h"
#include "host/graphics/pictureDecoder.h"
#include "host/graphics/texture.h"

namespace pemberlin {

/// What a `PictureId` stands for; the id is its place in a list of these.
struct PictureSource {
    std::string path; ///< on the disk; for a capture, only a name that no other picture has
    Bitmap capture{};
};

class PictureTextures {
public:
    PictureTextures(const std::vector<PictureSource>& sources, PictureDecoder& decoders);

    /// Says that this frame needs the picture, so that several can be decoded at once. Returns whether `get`
    /// has it without waiting.
    bool expect(PictureId picture);

    /// Waits for the picture if it must and can; null when it has not arrived and cannot be waited for.
    /// The texture lasts for the frame.
    const Texture* get(PictureId picture);

    /// Decodes in the background what has come onto the stage, hidden or not, and what only has to move or be
    /// uncovered to be seen.
    void prepareAhead(const DisplayObject& root);

    void endFrame() { cache.endFrame(); }

private:
    const PictureSource& sourceOf(PictureId picture) const {
        return sources.at(static_cast<std::size_t>(picture));
    }
    void prepare(const DisplayObject& object, bool parentShows);
    void prepare(const Picture* picture, bool shows);

    /// Whether the picture is at hand. If not, it is requested.
    bool need(PictureId picture, bool isUrgent);

    const std::vector<PictureSource>& sources;
    std::vector<std::uint64_t> lastOnStage; ///< by picture, counted in calls of `prepareAhead`
    std::uint64_t round = 1;
    TextureCache cache;
    PictureDecoder& decoders;
};

} // namespace pemberlin
