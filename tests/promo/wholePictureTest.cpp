// Which downloads count as pictures that arrived whole.
#include "promo/wholePicture.h"

#include "support/testing.h"

namespace pemberlin {
namespace {

TEST(WholePicture, RunsFromItsFirstBytesToItsLast) {
    const std::string png =
        EngineHarness().platform().storage.read(Folder::resources, "Images/apple.png").value();
    const std::string jpeg = std::string("\xff\xd8\xff\xe0", 4) + std::string(40, 'j') + "\xff\xd9";
    std::string noWidth = png;
    noWidth.replace(16, 4, std::string(4, '\0'));
    std::string overlong = png;
    overlong.replace(33, 4, "\x7f\xff\xff\xff"); // the length of the chunk after the header
    struct Case {
        std::string bytes;
        bool isWhole;
    };
    const std::vector<Case> cases{
        {png, true},
        {jpeg, true},
        {"", false},
        {"<!DOCTYPE html><html><p>Sign in to this network</p></html>", false},
        {png.substr(0, png.size() / 2), false},
        {png.substr(0, png.size() - 1), false},
        {png + "more", false},
        {noWidth, false},
        {overlong, false},
        {png.substr(0, 33) + png.substr(png.size() - 12), false}, // a header and an end, but no pixels
        {jpeg.substr(0, 20), false},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(isWholePicture(cases[index].bytes), cases[index].isWhole) << index;
    }
}

} // namespace
} // namespace pemberlin
