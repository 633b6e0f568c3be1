// A kind of item that can be counted, and the colours in which a turn deals it out.
#pragma once

#include "effects/animationInfo.h"
#include "engine/random.h"
#include "engine/stage.h"

namespace pemberlin {

struct ImageOption {
    std::string_view id; ///< names its pictures and its spoken words
    Size size;           ///< a negative width mirrors the picture
    int numColors = 1;

    /// Where a digit is stamped on it, as fractions of its shown box from the top left, and how large.
    Point numOffset{0.5, 0.5};
    double numScale = 1;

    /// How a won turn is celebrated: two keys of `gameSounds`, and the items' animation.
    std::string_view sound{};
    std::string_view soundTwo{};
    AnimationInfo animation{};
};

/// Deals a kind's colours in turn, from a random one on.
class ItemColours {
public:
    ItemColours(const ImageOption& kind, Random& random)
        : kind(kind), colour(kind.numColors > 1 ? random.between(1, kind.numColors) : 1) {}

    /// An item in the next colour, at scale 1.
    Node newItem(Stage& stage, const Node& group) {
        const std::string suffix = kind.numColors > 1 ? std::to_string(colour) : "";
        advance();
        return stage.newImage(group, "Images/" + std::string(kind.id) + suffix + ".png", kind.size);
    }

    /// Passes over a colour if it is the next.
    void skip(int unwanted) {
        if (colour == unwanted) {
            advance();
        }
    }

private:
    void advance() { colour = colour % kind.numColors + 1; }

    const ImageOption& kind;
    int colour;
};

/// A scale in whole hundredths, from `least` to `greatest` hundredths.
struct ScaleRange {
    int least;
    int greatest;

    double draw(Random& random) const { return random.between(least, greatest) / 100.0; }
};

} // namespace pemberlin
