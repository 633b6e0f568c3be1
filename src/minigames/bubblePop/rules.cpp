/*
 * Draws the counts for one turn. Where the ladder has a fixed rung it is used, and otherwise
 * drawRung() makes one up; from there both go the same way, with the answer drawn first and the
 * others filled in after it.
 */
#include "minigames/bubblePop/rules.h"

namespace pemberlin::bubblePop {
namespace {

struct Rung {
    int numGroups;
    Range distractors;
    Range answer;
    bool isRemembered = false; ///< the last stage will not begin with its answer
};

// A range needs enough numbers besides the answer for the other containers: three containers from
// 1 to 3 must show 1, 2 and 3.
constexpr auto rungs0 = std::to_array<Rung>({
    {1, {1}, {1}},
    {2, {1, 2}, {2}},
    {2, {1, 3}, {3}},
    {3, {1, 3}, {1, 2}},
});

constexpr auto rungs33 = std::to_array<Rung>({
    {2, {1, 4}, {4}},
    {3, {1, 3}, {1, 3}},
    {2, {2, 5}, {5}},
    {2, {1, 6}, {6}},
    {3, {1, 5}, {1, 5}},
});

constexpr auto rungs66 = std::to_array<Rung>({
    {2, {2, 7}, {7}},
    {2, {2, 8}, {8}},
    {4, {1, 5}, {1, 5}},
    {2, {3, 9}, {9}},
    {2, {3, 10}, {10}},
    {3, {4, 10}, {6, 10}, true},
});

constexpr Ladder<Rung> ladder{rungs0, rungs33, rungs66};

/// The last stage has close calls: the others are the answer's nearest neighbours.
Rung drawRung(Random& random, std::vector<int>& prevBubbleAnswer) {
    const int answer = drawWithoutRepeat(random, oneToTen, prevBubbleAnswer);
    const int numGroups = random.between(2, 4);
    // One step either way gives two neighbours, enough for three containers. A fourth needs a
    // wider reach, and so does an answer at either end: 1 with four containers gets a reach of 3,
    // which gives 2, 3 and 4.
    const int reach = 1 + (numGroups == 4 ? 1 : 0) + (answer == 1 || answer == 10 ? 1 : 0);
    return {numGroups, oneToTen.near(answer, reach), {answer}};
}

} // namespace

std::vector<int> drawCounts(Random& random, ProgressStage stage, int turn,
                            std::vector<int>& prevBubbleAnswer) {
    const std::optional<Rung> fixed = ladder.rungFor(stage, turn);
    const Rung rung = fixed ? *fixed : drawRung(random, prevBubbleAnswer);

    std::vector<int> counts{rung.answer.draw(random)};
    if (rung.isRemembered) {
        prevBubbleAnswer.push_back(counts.front());
    }
    fillWithFree(random, rung.distractors, counts, rung.numGroups);
    return counts;
}

} // namespace pemberlin::bubblePop
