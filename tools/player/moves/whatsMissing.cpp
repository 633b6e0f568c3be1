#include "player/moves/moves.h"

#include "player/sequenceBoard.h"

namespace pemberlin {

bool moveInWhatsMissing(Harness& game, Answer answer) {
    const SequenceBoard board(game);
    const std::vector<SequenceBoard::Place> gaps = board.gaps();
    if (gaps.empty()) {
        return false;
    }
    Point from = board.choice(gaps.front().number);
    for (const WrittenNumber& choice : board.choices) {
        if (answer == Answer::wrong && choice.value != gaps.front().number) {
            from = choice.bounds.centre();
        }
    }

    // The choice trails the finger, and stays where it is while others are still appearing.
    hold(game, from, gaps.front().at);
    const bool hasFollowed = SequenceBoard(game).choices.size() < board.choices.size();
    game.touch(TouchPhase::ended, gaps.front().at);
    return hasFollowed;
}

} // namespace pemberlin
