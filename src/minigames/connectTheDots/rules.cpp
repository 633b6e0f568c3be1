/*
 * Settles the counts that one lesson plays a picture with, and picks a turn's picture and first
 * number. A count that the content leaves open is drawn from 0 to one less than the number of
 * dots.
 */
#include "minigames/connectTheDots/rules.h"

namespace pemberlin::connectTheDots {

LessonPicture drawForLesson(Random& random, const DotPictureOption& option, ProgressStage stage) {
    const bool isLastStage = stage == ProgressStage::stage100;
    const auto numDots = static_cast<int>(option.outline.size());
    const auto settle = [&](std::optional<int> count) {
        return count && !isLastStage ? *count : random.between(0, numDots - 1);
    };

    const int atStart = settle(option.numItemsAppearAtStart);
    // A start of 0 would leave no dot to touch, so it is taken to mean all of them.
    LessonPicture picture{
        &option, isLastStage ? Range{1, numDots} : option.startDot, atStart == 0 ? numDots : atStart, {}};
    for (const Corner& corner : option.outline) {
        picture.showNextNum.push_back(settle(corner.showNextNum));
    }
    return picture;
}

std::optional<std::size_t> pictureFor(ProgressStage stage, int turn) {
    if (stage == ProgressStage::stage100) {
        return std::nullopt;
    }
    const int skipped = stage == ProgressStage::stage33 ? 4 : 0;
    return static_cast<std::size_t>(skipped + turn - 1) % dotPictures.size();
}

int drawStartingDotNum(Random& random, int numDots, ProgressStage stage) {
    if (stage < ProgressStage::stage66) {
        return 1;
    }
    // Keeps the last number within 11: 5 dots start at 7 at most, and 7 + 4 = 11. With 11 dots
    // only 1 is left, and a range from 2 would be empty.
    const int greatest = 12 - numDots;
    return random.between(random.oneIn(5) || greatest == 1 ? 1 : 2, greatest);
}

} // namespace pemberlin::connectTheDots
