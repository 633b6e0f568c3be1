/*
 * Free numbers are gathered in a list first and one is picked from it, so no draw has to be tried
 * again. The other two functions pass their own growing list as the taken numbers, which is what
 * keeps its entries apart.
 */
#include "minigames/common/draws.h"

namespace pemberlin {

std::optional<int> drawFree(Random& random, Range range, std::span<const int> taken) {
    std::vector<int> free;
    for (int number = range.least; number <= range.greatest; ++number) {
        if (std::ranges::find(taken, number) == taken.end()) {
            free.push_back(number);
        }
    }
    return free.empty() ? std::nullopt : std::optional(random.pick(free));
}

void fillWithFree(Random& random, Range range, std::vector<int>& numbers, int count) {
    while (std::ssize(numbers) < count) {
        const std::optional<int> number = drawFree(random, range, numbers);
        if (!number) {
            return;
        }
        numbers.push_back(*number);
    }
}

int drawWithoutRepeat(Random& random, Range range, std::vector<int>& history, int kept) {
    if (std::ssize(history) >= range.size()) {
        // With the range 1 to 3, a history of 2, 3, 1 and `kept` 1, only the 1 stays, so the next
        // draw gives 2 or 3.
        history.erase(history.begin(), history.end() - kept);
    }
    return history.emplace_back(drawFree(random, range, history).value_or(range.least));
}

} // namespace pemberlin
