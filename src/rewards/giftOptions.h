// The catalogue of the toys that a child can earn.
#pragma once

#include "core/games.h"
#include "effects/animationInfo.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pemberlin {

struct GiftOption {
    /// How the toy and its silhouette lie in the toy box.
    struct Place {
        Point titleOffset; ///< from the centre of the box's picture
        double titleScale;
        double slotScale; ///< the silhouette's
    };

    std::string_view id; ///< its key in the saved record
    std::string_view image;
    Size size;
    double rotation; ///< in every pose, and of the silhouette
    Place place;

    /// Keys of `gameSounds`, played with either animation.
    std::string_view sound;
    std::string_view soundTwo;

    AnimationInfo animation;

    /// Where the large toy stands, from the centre of the starburst.
    Point starburstOffset{};

    /// For a toy whose `animation` would leave it invisible in the box.
    std::optional<AnimationInfo> animationTwo{};

    std::string imagePath() const { return "Images/" + std::string(image) + ".png"; }
    std::string slotPath() const { return "Images/" + std::string(image) + "Slot.png"; }
    constexpr Size slotSize() const { return {size.width / 2, size.height / 2}; }
    constexpr const AnimationInfo& toyBoxAnimation() const {
        return animationTwo ? *animationTwo : animation;
    }

    /// The picture on the prize screen, where the mouse has one of its own.
    std::string prizePath() const;
    Size prizeSize() const;
};

/// Every toy.
std::span<const GiftOption> giftOptions();

/// The prizes of the first three stages of a card's tile, counted from 1 to 3.
std::span<const GiftOption, 3> levelGifts(Character character, int tile);

/// The prizes of the last stage, shared by all games.
std::span<const GiftOption> infiniteGifts();

} // namespace pemberlin
