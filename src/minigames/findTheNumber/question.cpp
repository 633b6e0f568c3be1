/*
 * Works out a question in three stages: which targets to ask for, which numbers to show with them,
 * and where each numeral stands. The stages run in that order, each taking the result of the one
 * before, and the position of a number in the options decides its place on the screen. Values that
 * the step fixes take precedence over drawn ones. The only state carried between questions is
 * LastTargets, which the caller keeps.
 */
#include "minigames/findTheNumber/question.h"

#include "minigames/common/numerals.h"
#include "minigames/findTheNumber/layout.h"

namespace pemberlin::findTheNumber {
namespace {

/// Draws any number but `last`, and keeps it there.
int drawAnother(Random& random, int& last) {
    // If no other number is free, the last one is used again. The initial 0 lies outside the ten,
    // so it rules out nothing on the first draw.
    last = drawFree(random, oneToTen, std::array{last}).value_or(last);
    return last;
}

/// The numbers close to the targets. At either end of the ten it reaches further the other way.
Range windowAround(Targets targets) {
    if (!targets.second) {
        // The clamp keeps the window five numbers wide: 5 gives 3 to 7, while 1 is treated as 3
        // and gives 1 to 5.
        return oneToTen.near(std::clamp(targets.first, 3, 8), 2);
    }
    const auto [low, high] = std::minmax(targets.first, *targets.second);
    // Targets 4 and 7 give 2 to 9. With 1 and 4 the reach is 3, so the upper end is 7 instead of
    // 6.
    const int reach = low == oneToTen.least || high == oneToTen.greatest ? 3 : 2;
    return {oneToTen.near(low, reach).least, oneToTen.near(high, reach).greatest};
}

} // namespace

Targets drawTargets(Random& random, const ModeOption& step, LastTargets& last) {
    if (step.numbers) {
        return *step.numbers;
    }
    Targets targets{drawAnother(random, last.prevGameTwoCount)};
    if (random.oneIn(2)) {
        targets.second = drawAnother(random, last.prevSecondGameCount);
        if (targets.second == targets.first) {
            // One more draw is enough. The clash was just stored as the last second number, so if
            // both were 4, this draw leaves out 4.
            targets.second = drawAnother(random, last.prevSecondGameCount);
        }
    }
    return targets;
}

std::vector<int> drawNumberOptions(Engine& engine, const ModeOption& step, Targets targets) {
    Random& random = engine.random;
    std::vector<int> numberOptions{targets.first};
    if (targets.second) {
        numberOptions.push_back(*targets.second);
    }
    const int numImages = step.numChoices ? *step.numChoices : random.between(3, 4);
    fillWithFree(random, step.choicesRange.value_or(windowAround(targets)), numberOptions, numImages);

    if (step.randomOrder) {
        engine.randomizeTable(numberOptions);
    } else {
        std::ranges::sort(numberOptions);
    }
    if (std::erase(numberOptions, 10) > 0) {
        // This comes after the ordering and overrides it: 7, 8, 9, 10 becomes either 10, 7, 8, 9
        // or 7, 10, 8, 9.
        numberOptions.insert(numberOptions.begin() + random.between(0, 1), 10);
    }
    return numberOptions;
}

std::vector<Choice> placeChoices(Random& random, std::span<const int> numberOptions) {
    const int numImages = static_cast<int>(numberOptions.size());
    // A pair has two arrangements, used at even odds; other counts have a single row.
    const std::span<const Placement> placements =
        numImages == 2 && random.oneIn(2) ? otherPairPositions : gameImagePositions[numImages];

    std::vector<Choice> choices;
    for (std::size_t place = 0; place < placements.size(); ++place) {
        const Placement& placement = placements[place];
        const int number = numberOptions[place];
        Choice& choice = choices.emplace_back(Choice{number, choicesOrigin + placement.at, placement.rotation,
                                                     gameImageScale(numImages) * numberImage(number).cScale});
        if (number == 10) {
            choice.at.x += placement.shiftOfTen;
            choice.scale *= placement.factorOfTen;
        }
    }
    // The first of four stands above the third, unless the top row has to make room for a 10.
    if (numImages == 4 && choices[0].number != 10 && choices[1].number != 10) {
        choices[0].at.x = choices[2].at.x;
    }
    return choices;
}

} // namespace pemberlin::findTheNumber
