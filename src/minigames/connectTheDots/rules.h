// Connect the Dots: what is drawn at random for a lesson and for a turn.
#pragma once

#include "minigames/connectTheDots/content.h"

namespace pemberlin::connectTheDots {

/// A picture as it is played throughout one lesson.
struct LessonPicture {
    int numDots() const { return static_cast<int>(showNextNum.size()); }

    const DotPictureOption* option = nullptr;
    Range startDot;
    int numItemsAppearAtStart = 0; ///< never 0
    std::vector<int> showNextNum;  ///< by corner; 0: all the rest
};

/// The last stage leaves all counts to chance, and starts from any corner.
LessonPicture drawForLesson(Random& random, const DotPictureOption& option, ProgressStage stage);

/// The place in `dotPictures` of a turn's picture. Nothing at the last stage, which goes on from the picture
/// that was played last.
std::optional<std::size_t> pictureFor(ProgressStage stage, int turn);

/// The two early stages count from 1. The later ones seldom do, and count up to 11 at most.
int drawStartingDotNum(Random& random, int numDots, ProgressStage stage);

} // namespace pemberlin::connectTheDots
