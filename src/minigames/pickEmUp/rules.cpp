/*
 * Takes a turn's task from the ladder while that has a rung, and draws it by chance afterwards.
 */
#include "minigames/pickEmUp/rules.h"

namespace pemberlin::pickEmUp {

Task chooseTask(Random& random, ProgressStage stage, int turn, std::vector<int>& history) {
    if (const std::optional<Task> rung = ladder.rungFor(stage, turn)) {
        return *rung;
    }
    const int asked = drawWithoutRepeat(random, {2, 10}, history, 2);
    // Asked for 7, the spare half shows 7 to 10 items; asked for 10, always 10.
    return {random.oneIn(2) ? random.between(asked, 10) : asked, asked};
}

const BasketOption& chooseBasket(Random& random, const ItemKind& kind) {
    const auto* const own = std::ranges::find(basketOptions, kind.basket, &BasketOption::id);
    // `anyBasket` matches no id, so the search fails and chance decides.
    return own != basketOptions.end() ? *own : random.pick(basketOptions);
}

} // namespace pemberlin::pickEmUp
