/*
 * Builds the title card as one group of pictures and bobs them together. The constructor adds the
 * background, logo, label and stars to a list along with a frame for each, and bob walks that
 * list.
 */
#include "menus/titleCard.h"

#include "engine/engine.h"
#include "menus/stripSlots.h"

namespace pemberlin {
namespace {

/// From the centre of the first card.
constexpr double xOffset = -375;

struct Star {
    double size;
    Point at;
    double rotation;
};

constexpr auto stars = std::to_array<Star>({
    {47.6, {-177, -85}, 52},
    {35.7, {-140, -119}, 45},
    {44.2, {170, -90}, 0},
    {47.6, {165, 100}, 10},
    {37.4, {130, 120}, 0},
    {37.4, {-163, 110}, -25},
});

} // namespace

TitleCard::TitleCard(Engine& engine, const Node& menuGroup, Label label)
    : titleGroup(engine.stage.newGroup(menuGroup)) {
    // Measured from place 1, so the title keeps its distance from the first character card if the
    // card spacing changes.
    titleGroup->moveTo({StripSlots::cardX(1) + xOffset, halfH});

    const auto add = [&](std::string_view path, Size size, Point at, int frame) {
        // The list keeps the picture for bob, and the returned handle lets the star loop set a
        // rotation.
        pictures.push_back({engine.stage.newImage(titleGroup, path, size, at), frame});
        return pictures.back().image;
    };
    add("Images/UI/slideTitle.png", {362, 238}, {0, 0}, 0);
    add("Images/UI/titleLogo.png", {325, 110}, {0, -30}, 30);
    add(label == Label::play ? "Images/UI/titlePlayButtonV2.png" : "Images/UI/titleContinueButtonV2.png",
        {250, 100}, {-4, 57}, 70);
    // Drawn anew for each star at each build, unlike the fixed frames above.
    for (const Star& star : stars) {
        const int frame = engine.random.between(0, 360);
        add("Images/peekStar.png", {star.size, star.size}, star.at, frame)->rotation = star.rotation;
    }
}

void TitleCard::bob() {
    for (BobbingPicture& picture : pictures) {
        picture.bob();
    }
}

} // namespace pemberlin
