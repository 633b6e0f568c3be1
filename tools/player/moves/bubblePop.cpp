/*
 * Matches the single tinted number against the item count of each container that has arrived, and
 * taps the first that suits the wanted answer.
 */
#include "player/moves/moves.h"

#include "core/screenMetrics.h"

#include <algorithm>

namespace pemberlin {

bool moveInBubblePop(Harness& game, Answer answer) {
    const std::vector<WrittenNumber> numbers = writtenNumbers(game);
    if (numbers.size() != 1 || numbers.front().tint == Colour{}) { // not asked yet, or being counted out
        return false;
    }

    const std::vector<ContainerShown> containers = containersShown(game);
    for (const ContainerShown& container : containers) {
        const bool isRight = container.count == numbers.front().value;
        if (container.hasArrived && (isRight == (answer == Answer::right) || containers.size() == 1)) {
            // This point is used only when the sole container is the right one, so a wrong answer
            // has to be a miss.
            game.tap(isRight && answer == Answer::wrong ? Point{halfW - 70, halfH + 150} : container.centre);
            return true;
        }
    }
    return false;
}

} // namespace pemberlin
