#include "player/moves/moves.h"

#include "core/screenMetrics.h"

#include <algorithm>

namespace pemberlin {

bool moveInBubblePop(Harness& game, Answer answer) {
    const std::vector<WrittenNumber> numbers = writtenNumbers(game);
    if (numbers.size() != 1 || numbers.front().tint == Colour{}) { // not asked yet, or being counted out
        return false;
    }

    // A container is drawn right before the items that it holds.
    struct Filled {
        Point centre;
        int count = 0;
    };
    std::vector<Filled> containers;
    const std::vector<Shown> items = itemsShown(game);
    for (const Shown& shown : game.scene()) {
        if (shown.image.starts_with("Images/pop") && shown.bounds.width() > 80) {
            containers.push_back({shown.centre()});
        } else if (!containers.empty() && std::ranges::count(items, shown.node, &Shown::node) > 0) {
            ++containers.back().count;
        }
    }

    for (const Filled& container : containers) {
        const bool isRight = container.count == numbers.front().value;
        const bool hasArrived = game.engine().stage.viewport().visible.contains(container.centre);
        if (hasArrived && (isRight == (answer == Answer::right) || containers.size() == 1)) {
            game.tap(isRight && answer == Answer::wrong ? Point{halfW - 70, halfH + 150} : container.centre);
            return true;
        }
    }
    return false;
}

} // namespace pemberlin
