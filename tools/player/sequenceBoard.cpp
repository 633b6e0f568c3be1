/*
 * Sorts the written numbers and the slots into a row and its choices, then works out which number
 * each gap needs. The constructor does it all; a board is a snapshot, so a change on screen needs
 * a new one.
 */
#include "player/sequenceBoard.h"

#include "core/screenMetrics.h"

#include <algorithm>
#include <stdexcept>

namespace pemberlin {

SequenceBoard::SequenceBoard(const Harness& game) {
    for (const WrittenNumber& number : writtenNumbers(game)) {
        if (number.bounds.centre().y < halfH + 5) {
            choices.push_back(number);
        } else {
            row.push_back({number.bounds.centre(), number.value, false});
        }
    }
    for (const Shown& shown : game.findAll("sequence*")) {
        if (shown.image.ends_with("Slot.png")) {
            row.push_back({shown.centre(), 0, true});
        }
    }
    std::ranges::sort(row, {}, [](const Place& place) { return place.at.x; });
    std::ranges::sort(choices, {}, [](const WrittenNumber& number) { return number.bounds.left; });

    // A row that is all gaps starts with the smallest of the choices.
    int number = choices.empty() ? 0 : std::ranges::min(choices, {}, &WrittenNumber::value).value;
    // Counts back from the first given number, which needs the row sorted by now. For gap, gap, 5
    // the start is 5 - 2 = 3, so the gaps become 3 and 4.
    if (const auto given = std::ranges::find(row, false, &Place::isGap); given != row.end()) {
        number = given->number - static_cast<int>(given - row.begin());
    }
    for (Place& place : row) {
        place.number = place.isGap ? number : place.number;
        // Counts on past given places too, to keep later gaps in step.
        ++number;
    }
}

std::vector<SequenceBoard::Place> SequenceBoard::gaps() const {
    std::vector<Place> open;
    std::ranges::copy_if(row, std::back_inserter(open), [this](const Place& place) {
        // A gap whose number no choice carries is left out, so `choice` finds a match for every
        // gap returned here.
        return place.isGap && std::ranges::count(choices, place.number, &WrittenNumber::value) > 0;
    });
    return open;
}

Point SequenceBoard::choice(int number) const {
    const auto found = std::ranges::find(choices, number, &WrittenNumber::value);
    if (found == choices.end()) {
        throw std::runtime_error("No choice shows " + std::to_string(number));
    }
    return found->bounds.centre();
}

} // namespace pemberlin
