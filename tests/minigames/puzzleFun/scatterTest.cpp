// Puzzle Fun's numerals, in their slots and where the blast leaves them: never two in one line so close that
// they read as one number.
#include "minigames/common/numerals.h"
#include "minigames/puzzleFun/board.h"
#include "support/gaps.h"
#include "support/testing.h"

#include <numbers>

namespace pemberlin::puzzleFun {
namespace {

/// The upright box round a numeral in this pose.
Box boxOf(const Pose& pose, int number) {
    const Size art = numberImage(number).size;
    const double turn = pose.rotation * std::numbers::pi / 180;
    const double across = std::abs(std::cos(turn));
    const double up = std::abs(std::sin(turn));
    return Box::around(pose.at, {pose.scale * (art.width * across + art.height * up),
                                 pose.scale * (art.width * up + art.height * across)});
}

/// The room across between two that stand in one line, each within half the height of the other, as a
/// number's digits do; none for two that do not.
std::optional<double> roomInOneLine(const Box& a, const Box& b) {
    if (std::abs(a.centre().y - b.centre().y) >= std::min(a.height(), b.height()) / 2) {
        return std::nullopt;
    }
    return std::max(b.left - a.right, a.left - b.right);
}

/// The least room across between any two different numerals blown to these two places, where they stand in
/// one line.
double leastRoomInOneLine(const Place& one, const Place& other) {
    double least = leastRoomBetweenNumerals;
    for (int a = 1; a <= 10; ++a) {
        for (int b = 1; b <= 10; ++b) {
            const auto room =
                roomInOneLine(boxOf({one.at, one.rotation, one.factor * slotNumber(a).scale}, a),
                              boxOf({other.at, other.rotation, other.factor * slotNumber(b).scale}, b));
            if (a != b && room) {
                least = std::min(least, *room);
            }
        }
    }
    return least;
}

TEST(PuzzleFunBoard, BlowsNoTwoNumeralsSoCloseSideBySideThatTheyReadAsOne) {
    for (const Arrangement* arrangement : {&pair, &triangle, &square, &diamond}) {
        std::vector<std::string_view> sets(arrangement->sets.begin(), arrangement->sets.end());
        sets.push_back(arrangement->setWithDistractors);
        for (const LayoutClass layout : {LayoutClass::tablet, LayoutClass::phone960}) {
            for (const std::string_view set : sets) {
                for (std::size_t first = 0; first < set.size(); ++first) {
                    for (std::size_t second = first + 1; second < set.size(); ++second) {
                        EXPECT_GE(leastRoomInOneLine(arrangement->places[set[first] - 'A'].on(layout),
                                                     arrangement->places[set[second] - 'A'].on(layout)),
                                  leastRoomBetweenNumerals)
                            << set[first] << " and " << set[second] << " in " << set
                            << (layout == LayoutClass::tablet ? "" : " on phone960");
                    }
                }
            }
        }
    }
}

TEST(PuzzleFunBoard, SetsNoTwoSlotsSoCloseSideBySideThatTheirNumeralsReadAsOne) {
    Random random(5);
    for (const LayoutClass layout : {LayoutClass::tablet, LayoutClass::phone960}) {
        for (int board = 0; board < 3000; ++board) {
            const std::vector<PiecePlan> pieces =
                planBoard(random, chooseRung(random, ProgressStage::stage100, 1), layout);
            for (std::size_t first = 0; first < pieces.size() && pieces[first].slot; ++first) {
                for (std::size_t second = first + 1; second < pieces.size() && pieces[second].slot;
                     ++second) {
                    const auto room = roomInOneLine(boxOf(*pieces[first].slot, pieces[first].number),
                                                    boxOf(*pieces[second].slot, pieces[second].number));
                    EXPECT_GE(room.value_or(leastRoomBetweenNumerals), leastRoomBetweenNumerals)
                        << pieces[first].number << " and " << pieces[second].number << " of " << pieces.size()
                        << (layout == LayoutClass::tablet ? "" : " on phone960");
                }
            }
        }
    }
}

} // namespace
} // namespace pemberlin::puzzleFun
