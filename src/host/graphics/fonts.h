// The fonts of the resource folder: their measures, and lines of text as pixels.
#pragma once

#include "host/folderStorage.h"
#include "host/graphics/lettering.h"

#include <map>
#include <memory>

namespace pemberlin {

/// A font is named by its file or by its family. One that cannot be found measures like an average font.
class Fonts final : public Lettering {
public:
    explicit Fonts(const FolderStorage& storage);
    ~Fonts() override;

    double textWidth(std::string_view font, double size, std::string_view line);
    double lineHeight(std::string_view font, double size);

    Bitmap render(std::string_view font, double size, const std::string& line) override;

private:
    struct Face;

    const Face& faceOf(std::string_view font);

    const FolderStorage& storage;
    std::map<std::string, std::unique_ptr<Face>, std::less<>> faces;
};

} // namespace pemberlin
