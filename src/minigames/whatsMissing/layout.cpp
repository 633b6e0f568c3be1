/*
 * Works out where the places of a row and the choices stand, how far they are turned and how large
 * they are. A spread gives the scale and the offsets for a count and a screen layout, and an
 * adjustment for the kind of item shifts, turns and rescales each place. Rows and choices differ
 * only in their origin and tables; both are looked up and combined by the same two helpers.
 * Spreads are found by index and adjustments by first fit, so the order of the entries matters in
 * both.
 */
#include "minigames/whatsMissing/layout.h"

#include <algorithm>

namespace pemberlin::whatsMissing {
namespace {

constexpr Point slotOrigin{halfW + 99.5, halfH + 60};
constexpr Point choiceOrigin{halfW + 86, halfH - 65};

/// How so many things are spread about their origin, whatever their kind.
struct Spread {
    double scale;
    // With fewer than four things the rest are zero, and `arrange` does not read them.
    std::array<Point, 4> offsets;
};

// The shift is added to the spread's offset and the factor multiplies its scale. The rotation is
// used as it stands, since a spread has none.
struct Adjustment {
    double dx;
    double dy;
    double rotation;
    double scaleFactor;
};

/// What one kind of item needs on top of the spread. The first entry that fits is taken.
struct Adjustments {
    ByLayout<bool> holds;
    std::string_view kind;
    // Must not exceed the places written out for the entry: those left out are all zero, and a
    // factor of 0 would make the item vanish.
    int count;
    std::array<Adjustment, 4> places;
};

// The flags stand for tablet, phone960 and wide, in that order, as the masks for a single layout
// below show.
constexpr ByLayout<bool> onAll{true, true, true};
constexpr ByLayout<bool> notWide{true, true, false};
constexpr ByLayout<bool> onTablet{true, false, false};
constexpr ByLayout<bool> onPhone960{false, true, false};
constexpr ByLayout<bool> onWide{false, false, true};
// Fits whatever kind is asked for, so an entry with it has to come after the entries for single
// kinds with the same count and layout.
constexpr std::string_view anyKind{};

// clang-format off
/// For three and four places.
constexpr auto slotSpreads = std::to_array<ByLayout<Spread>>({
    {{0.93, {{{-95, 30}, {6, 20}, {105, 0}}}},
     {0.86, {{{-95, 30}, {6, 20}, {105, 0}}}},
     {0.965, {{{-113, 30}, {2, 20}, {115, 0}}}}},
    {{0.7, {{{-112, 0}, {-38, 0}, {38, 0}, {112, 0}}}},
     {0.7, {{{-112, 0}, {-38, 0}, {38, 0}, {112, 0}}}},
     {0.88, {{{-138, 0}, {-48, 0}, {44, 0}, {134, 12}}}}},
});

/// For two, three and four choices.
constexpr auto choiceSpreads = std::to_array<ByLayout<Spread>>({
    {{0.9, {{{-55, 4}, {55, -4}}}},
     {0.85, {{{-55, 10}, {55, 4}}}},
     {0.99, {{{-60, 4}, {60, -4}}}}},
    {{0.87, {{{-89, 12}, {4, -14}, {100, -8}}}},
     {0.77, {{{-89, 22}, {4, 3}, {100, 2}}}},
     {0.87, {{{-89, 12}, {4, -14}, {100, -8}}}}},
    {{0.7, {{{-104, 30}, {-36, -12}, {34, 20}, {109, -3}}}},
     {0.6, {{{-104, 35}, {-36, -7}, {34, 25}, {109, 2}}}},
     {0.7, {{{-104, 30}, {-36, -12}, {34, 20}, {109, -3}}}}},
});

// A Mug in a row of three has its own entry only on wide, where its scale is 0.965 * 1.2 = 1.158.
// On a tablet it falls through to `anyKind` and gets 0.93 * 1.033, about 0.961.
constexpr auto slotPositions = std::to_array<Adjustments>({
    {onAll, "Pineapple", 3, {{{2.5, -3, -1, 0.97}, {-2.5, -6, 0, 0.97}, {-5.5, 0, 1, 0.97}}}},
    {notWide, "Tree", 3, {{{0, -10, -4, 1}, {0, -10, -2, 1}, {0, 3, -1, 1}}}},
    {onWide, "Tree", 3, {{{0, -10, -4, 1.1}, {0, -10, -2, 1.1}, {0, 3, -1, 1.1}}}},
    {onTablet, "IceCream2", 3, {{{-3, -13, 0, 0.94}, {-5.5, -13, 1, 0.94}, {-6, 0, 2, 0.94}}}},
    {onPhone960, "IceCream2", 3, {{{-6, -13, 0, 0.96}, {-6, -13, 1, 0.96}, {-4, 0, 2, 0.96}}}},
    {onWide, "IceCream2", 3, {{{-6, -11, 0, 1}, {-6, -11, 1, 1}, {-4, 2, 2, 1}}}},
    {onWide, "Mug", 3, {{{-9, -10, -1, 1.2}, {-3, -13, 0, 1.2}, {5, -7, 1, 1.2}}}},
    {onWide, "Mitten1", 3, {{{0, -8, -1, 1.15}, {-2.25, -10, 0, 1.15}, {-3, -2.5, 1, 1.15}}}},
    {onAll, anyKind, 3, {{{2.5, -10, -1, 1.033}, {-2.5, -13, 0, 1.033}, {-5.5, -7, 1, 1.033}}}},

    {onTablet, "IceCream2", 4, {{{-5, 10, -2, 0.98}, {-1, 7, -1, 0.98}, {-1, 2, 0, 0.98}, {1, -2, 1, 0.98}}}},
    {onPhone960, "IceCream2", 4, {{{-5, 10, -2, 1}, {-1, 7, -1, 1}, {-1, 2, 0, 1}, {1, -14, 1, 1}}}},
    {onWide, "IceCream2", 4, {{{-12, 10, -2, 1}, {-6, 7, -1, 1}, {-1, 2, 0, 1}, {5, -14, 1, 1}}}},
    {notWide, "Pineapple", 4, {{{0, 17, -2, 1}, {0, 14, -1, 1}, {-1, 9, 0, 1}, {-2.5, -7, 1, 1}}}},
    {onWide, "Pineapple", 4, {{{-8, 17, -2, 1}, {-2.5, 14, -1, 1}, {1.5, 9, 0, 1}, {5.5, -7, 1, 1}}}},
    {onWide, "Tree", 4, {{{-0.5, 12, -2, 0.95}, {0, 9, -1, 0.95}, {-1, 4, 0, 0.95}, {-2, -12, 1, 0.95}}}},
    {onWide, "Mitten1", 4, {{{0, 10, -2, 1.1}, {0, 7, -1, 1.1}, {-1, 2, 0, 1}, {-2.5, -14, 1, 1.1}}}},
    {onAll, anyKind, 4, {{{0, 10, -2, 1}, {0, 7, -1, 1}, {-1, 2, 0, 1}, {-2.5, -14, 1, 1}}}},
});

// On wide there is no `anyKind` entry for two or three choices, so each kind is listed by name. A
// new kind needs its own two entries there.
constexpr auto choicePositions = std::to_array<Adjustments>({
    {notWide, "Mug", 2, {{{-6, 3, -1, 1.25}, {6, -5, 1, 1.25}}}},
    {notWide, "Pineapple", 2, {{{4, 3, -1, 0.9}, {-4, -5, 1, 0.9}}}},
    {notWide, "Tree", 2, {{{0, 0, -3, 1}, {0, 0, -1, 1}}}},
    {notWide, "IceCream2", 2, {{{6, -3, 0, 0.95}, {-6, -6, 1, 0.95}}}},
    {notWide, anyKind, 2, {{{4, 3, -1, 1.025}, {-4, -5, 1, 1.025}}}},
    {onWide, "Mug", 2, {{{-6, 3, -1, 1.25}, {6, -5, 1, 1.25}}}},
    {onWide, "Egg", 2, {{{4, -2, -1, 1.025}, {-4, -5, 1, 1.025}}}},
    {onWide, "Mitten1", 2, {{{4, -2, -1, 1.025}, {-4, -5, 1, 1.025}}}},
    {onWide, "Pineapple", 2, {{{4, -12, -2, 0.85}, {-4, -10, 2, 0.85}}}},
    {onWide, "Tree", 2, {{{0, -3, -3, 1}, {0, -3, -1, 1}}}},
    {onWide, "IceCream2", 2, {{{4, -12, 0, 0.93}, {-4, -13, 1, 0.93}}}},

    {notWide, "Pineapple", 3, {{{0, -5, -8, 0.9}, {0, -5, 0, 0.9}, {0, -5, 8, 0.9}}}},
    {notWide, anyKind, 3, {{{0, 0, -8, 1}, {0, 0, 0, 1}, {0, 0, 8, 1}}}},
    {onWide, "Mug", 3, {{{-15, -6, -5, 1.2}, {0.5, 4, 0, 1.2}, {15, -6, 5, 1.2}}}},
    {onWide, "Egg", 3, {{{0, -9, -8, 1}, {0.5, 2, 0, 1}, {0, -8, 5, 1}}}},
    {onWide, "Pineapple", 3, {{{0, -13, -8, 0.9}, {0.5, -2, 0, 0.9}, {0, -13.5, 5, 0.9}}}},
    {onWide, "Tree", 3, {{{-2, -13.5, -5, 1}, {0, 1, 0, 1}, {2, -8, 5, 1}}}},
    {onWide, "Mitten1", 3, {{{-22, -9, -8, 1.1}, {-15.5, 2, 0, 1.1}, {-10, -8, 5, 1.1}}}},
    {onWide, "IceCream2", 3, {{{-11, -10, -5, 1}, {-6, 2, 0, 1}, {-2, -5, 5, 1}}}},

    {onAll, "Pineapple", 4, {{{0, -12, -8, 1}, {0, -6, 0, 1}, {0, -12, 0, 1}, {0, -6, 8, 1}}}},
    {onAll, anyKind, 4, {{{0, 0, -8, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 8, 1}}}},
});
// clang-format on

const Adjustments& findAdjustments(std::span<const Adjustments> table, LayoutClass layout,
                                   std::string_view kind, int count) {
    // The result is used without a check for the end of the table, so each layout, kind and count
    // that is asked for must have an entry. The reference returned points into the table itself,
    // not into the span.
    return *std::ranges::find_if(table, [&](const Adjustments& entry) {
        return entry.holds[layout] && entry.count == count && (entry.kind == kind || entry.kind == anyKind);
    });
}

std::vector<Pose> arrange(Point origin, const Spread& spread, const Adjustments& adjustments) {
    std::vector<Pose> poses;
    for (int place = 0; place < adjustments.count; ++place) {
        // Bound by position, and all four are doubles: if the fields of `Adjustment` change their
        // order, this line must follow, and the compiler would not tell.
        const auto& [dx, dy, rotation, scaleFactor] = adjustments.places.at(place);
        // The first of three Pineapples in a row on a tablet: the offset {-95, 30} and the shift
        // {2.5, -3} put it at {-92.5, 27} from the origin, turned by -1, at a scale of 0.93 * 0.97
        // = 0.9021.
        poses.push_back(
            {origin + spread.offsets.at(place) + Point{dx, dy}, rotation, spread.scale * scaleFactor});
    }
    return poses;
}

} // namespace

void Pose::applyTo(const Node& object) const {
    object->moveTo(at);
    object->rotation = rotation;
    object->setScale(scale);
}

// Takes three or four slots only, as the first spread is the one for three.
std::vector<Pose> slotPoses(LayoutClass layout, std::string_view kind, int numSlots) {
    return arrange(slotOrigin, slotSpreads.at(numSlots - 3)[layout],
                   findAdjustments(slotPositions, layout, kind, numSlots));
}

// Takes two to four choices. Two Mugs on phone960 get a scale of 0.85 * 1.25 = 1.0625, and the
// first lies at {-61, 13} from `choiceOrigin`.
std::vector<Pose> choicePoses(LayoutClass layout, std::string_view kind, int numChoices) {
    return arrange(choiceOrigin, choiceSpreads.at(numChoices - 2)[layout],
                   findAdjustments(choicePositions, layout, kind, numChoices));
}

} // namespace pemberlin::whatsMissing
