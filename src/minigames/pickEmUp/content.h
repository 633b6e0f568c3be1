// Pick 'em Up: the containers, the kinds of item that go into them, and what each turn asks for.
#pragma once

#include "minigames/common/draws.h"
#include "minigames/common/imageOption.h"

namespace pemberlin::pickEmUp {

struct BasketOption {
    int id; ///< names its pictures
    Point offset;
    Colour numColor;

    /// The end of the short prompt, and of the long one.
    std::string_view toThe;
    std::string_view toTheAsked;
};

inline constexpr auto basketOptions = std::to_array<BasketOption>({
    {3, {0, 0}, Colour::from255(255, 255, 255), "toTheBasket", "toTheBasket2"},
    {4, {-14, 0}, Colour::from255(76, 59, 35), "toTheHamper", "toTheHamper2"},
    {5, {-20, 0}, Colour::from255(255, 220, 100), "toTheToyBox", "toTheToyBox2"},
    {6, {-30, 0}, Colour::from255(124, 76, 20), "toTheBasket", "toTheBasket2"},
});

inline constexpr int anyBasket = 0;

struct ItemKind {
    /// It is the container that plays the animation, with the items in it.
    constexpr ItemKind(std::string_view id, Size size, int basket, int numColors, std::string_view sound,
                       std::string_view soundTwo, const AnimationInfo& animation)
        : image{.id = id,
                .size = size,
                .numColors = numColors,
                .sound = sound,
                .soundTwo = soundTwo,
                .animation = animation},
          basket(basket) {}

    ImageOption image;
    int basket;
};

// clang-format off
inline constexpr auto game4ImageOptions = std::to_array<ItemKind>({
    {"heart", {160, 140}, 6, 1, "heartReward", "", {Animation::balloon, Trail::none, 700ms}},
    {"star", {168, 160}, 6, 1, "starReward", "", {Animation::spin, Trail::none, 1400ms}},
    {"block", {147, 140}, 5, 5, "sneeze", "", {Animation::walkright, Trail::dust, 700ms, {-65, 55}}},
    {"underwear", {164, 115}, 4, 3, "hey", "", {Animation::spin, Trail::none, 700ms}},
    {"sock", {104, 173}, 4, 5, "laughSillyB", "", {Animation::balloon, Trail::none, 1400ms}},
    {"skirt", {164, 115}, 4, 2, "starReward", "", {Animation::spin, Trail::none, 1400ms}},
    {"shirt", {168, 137}, 4, 3, "cartoon2", "", {Animation::balloon, Trail::none, 1400ms}},
    {"apple", {144, 148}, 3, 1, "appleReward", "chomp", {Animation::balloon, Trail::juice, 700ms}},
    {"duck", {156, 144}, 5, 1, "quack", "", {Animation::shake, Trail::none, 1220ms}},
    {"egg", {120, 152}, 6, 4, "cartoonWhistle", "", {Animation::hop, Trail::none, 870ms}},
    {"mitten", {128, 156}, 4, 4, "sneeze", "", {Animation::balloon, Trail::none, 1400ms}},
    {"pear", {124, 168}, 3, 1, "foodCrunch", "mmmm", {Animation::balloon, Trail::juice, 700ms}},
    {"bear", {144, 168}, 5, 1, "squeakToy", "", {Animation::hop, Trail::hearts, 870ms}},
    {"strawberry", {144, 168}, 3, 1, "gulp", "chomp", {Animation::shake, Trail::none, 1220ms}},
    {"boat", {160, 156}, 5, 3, "waves", "gulls", {Animation::balloon, Trail::none, 1400ms}},
    {"plum", {132, 148}, 3, 1, "mmmm", "gulpShort", {Animation::spin, Trail::none, 870ms}},
    {"candy", {172, 104}, anyBasket, 4, "mmmm", "", {Animation::spin, Trail::none, 870ms}},
    {"beachBall", {136, 136}, 5, 5, "corner", "beachBallReward", {Animation::hop, Trail::none, 870ms}},
});
// clang-format on

struct Task {
    int numImages;
    int numRequiredImages = numImages;
};

/// How long the child may still reach for a spare item once the asked number is in.
inline constexpr Millis checkTimeNum = 500ms;

inline constexpr auto rungs0 = std::to_array<Task>({{1}, {2}, {2, 1}, {3}});
inline constexpr auto rungs33 = std::to_array<Task>({{4}, {4, 2}, {5}, {5, 3}, {6}});
inline constexpr auto rungs66 = std::to_array<Task>({{7}, {8}, {8, 4}, {9}, {9, 6}, {10}});
inline constexpr Ladder<Task> ladder{rungs0, rungs33, rungs66};

} // namespace pemberlin::pickEmUp
