// pemberlin-hitmasks FOLDER: writes beside each picture of the folder the mask of where it shows, which the
// hosts read when they load it. Only the masks of pictures newer than their mask are made again.
#include "host/graphics/hitMasks.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool isStale(const fs::path& mask, const fs::path& picture) {
    std::error_code error;
    const auto maskTime = fs::last_write_time(mask, error);
    return error || maskTime < fs::last_write_time(picture);
}

/// Makes the masks that are missing or older than their pictures, and removes those of pictures that are
/// gone.
int makeMasks(const fs::path& folder) {
    using namespace pemberlin;
    int made = 0;
    std::vector<fs::path> orphans;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file()) {
            continue;
        }
        if (file.extension() == ".pbm") {
            if (fs::path picture = file; !fs::exists(picture.replace_extension(".png"))) {
                orphans.push_back(file);
            }
            continue;
        }
        // The "@2x" of a picture shares its mask, which is kept in fractions of the picture.
        if (file.extension() != ".png" || file.stem().string().ends_with("@2x")) {
            continue;
        }
        const fs::path mask = hitMaskPath(file.string());
        if (!isStale(mask, file)) {
            continue;
        }
        const Bitmap pixels = decodePicture(file.string());
        if (pixels.pixels.empty()) {
            std::cerr << file.string() << " is no picture\n";
            return 1;
        }
        // A picture that shows all over its box needs none; it keeps an empty file, so that it is not decoded
        // again at the next build.
        const auto hitMask = makeHitMask(pixels);
        std::ofstream(mask, std::ios::binary | std::ios::trunc) << (hitMask ? encodeHitMask(*hitMask) : "");
        ++made;
    }
    for (const fs::path& orphan : orphans) {
        fs::remove(orphan);
    }
    std::cout << "Made " << made << " hit masks\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pemberlin-hitmasks FOLDER\n";
        return 2;
    }
    try {
        return makeMasks(argv[1]);
    } catch (const fs::filesystem_error& error) {
        std::cerr << "pemberlin-hitmasks: " << error.what() << "\n";
        return 1;
    }
}
