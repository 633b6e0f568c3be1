// What's Missing: how a turn's row and choices are drawn, and what is said about them.
#pragma once

#include "engine/engine.h"
#include "minigames/whatsMissing/content.h"

namespace pemberlin::whatsMissing {

/// A row of consecutive numbers. Places count from 0.
struct Puzzle {
    int startNum;
    GapPattern slots;
    int numChoices;

    int numSlots() const { return static_cast<int>(slots.size()); }
    int numberAt(int place) const { return startNum + place; }
    bool isGap(int place) const { return slots.at(place) == '_'; }
    bool isAllGaps() const { return slots.find('o') == GapPattern::npos; }
    int gapsBeforeLast() const { return static_cast<int>(std::count(slots.begin(), slots.end() - 1, '_')); }
};

/// The last stage takes no first number again until `prevStartingNum` holds as many as there are.
Puzzle drawPuzzle(Random& random, ProgressStage stage, int turn, std::vector<int>& prevStartingNum);

/// The gaps' numbers in their order, and then the distractors. All differ.
std::vector<int> drawChoices(Random& random, const Puzzle& puzzle);

/// Among three or more the smallest never comes first, so they cannot be put in order without thinking.
void shuffleChoices(Engine& engine, std::vector<int>& numberOptions);

// Keys of `gameSounds`.

std::string_view drawQuestion(Random& random, const Puzzle& puzzle, int turn);
std::string_view repeatPrompt(const Puzzle& puzzle);

} // namespace pemberlin::whatsMissing
