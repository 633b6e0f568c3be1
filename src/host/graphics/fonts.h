// The fonts of the resource folder: their measures, and lines of text as pixels.
#pragma once

#include "host/folderStorage.h"
#include "host/graphics/bitmap.h"

#include <map>
#include <memory>

namespace pemberlin {

/// A font is named by its file or by its family. One that cannot be found measures like an average font.
class Fonts {
public:
    explicit Fonts(const FolderStorage& storage);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    double textWidth(std::string_view font, double size, std::string_view line);
    double lineHeight(std::string_view font, double size);

    /// A line in white, as high as `lineHeight`; `size` is in pixels. Empty when it cannot be rendered.
    Bitmap render(std::string_view font, double size, const std::string& line);

private:
    struct Face;

    const Face& faceOf(std::string_view font);

    const FolderStorage& storage;
    std::map<std::string, std::unique_ptr<Face>, std::less<>> faces;
};

} // namespace pemberlin
