// pemberlin-hitmasks FOLDER: writes beside each picture of the folder the mask of where it shows, which the
// hosts read when they load it. Only the masks of pictures newer than their mask are made again.
#include "host/graphics/hitMasks.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

bool isStale(const fs::path& mask, const fs::path& picture) {
    std::error_code error;
    const auto maskTime = fs::last_write_time(mask, error);
    return error || maskTime < fs::last_write_time(picture);
}

} // namespace

int main(int argc, char** argv) {
    using namespace pemberlin;
    if (argc != 2) {
        std::cerr << "usage: pemberlin-hitmasks FOLDER\n";
        return 2;
    }
    int made = 0;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
        const fs::path& picture = entry.path();
        // The "@2x" of a picture shares its mask, which is kept in fractions of the picture.
        if (!entry.is_regular_file() || picture.extension() != ".png" ||
            picture.stem().string().ends_with("@2x")) {
            continue;
        }
        const fs::path mask = hitMaskPath(picture.string());
        if (!isStale(mask, picture)) {
            continue;
        }
        const Bitmap pixels = decodePicture(picture.string());
        if (pixels.pixels.empty()) {
            std::cerr << picture.string() << " is no picture\n";
            return 1;
        }
        // A picture that shows all over its box needs none; it keeps an empty file, so that it is not decoded
        // again at the next build.
        const auto hitMask = makeHitMask(pixels);
        std::ofstream(mask, std::ios::binary | std::ios::trunc) << (hitMask ? encodeHitMask(*hitMask) : "");
        ++made;
    }
    std::cout << "Made " << made << " hit masks\n";
    return 0;
}
