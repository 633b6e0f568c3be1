// Walks through a game's kinds of item, one a turn, for the whole run.
#pragma once

#include "engine/engine.h"

#include <span>
#include <vector>

namespace pemberlin {

template <typename Row> class ItemCursor {
public:
    explicit ItemCursor(std::span<const Row> table) : table(table) {}

    /// Every lesson has the rows in the table's order again, and goes on from where the last one stopped.
    void beginLesson() { rows.assign(table.begin(), table.end()); }

    /// The rows are shuffled before the run's first turn, and whenever all of them have had theirs.
    const Row& next(Engine& engine) {
        if (used == 0 || used == rows.size()) {
            engine.randomizeTable(rows);
            used = 0;
        }
        return rows.at(used++);
    }

    /// The row at a given place, without any shuffle. `next` goes on from there.
    const Row& skipTo(std::size_t place) {
        used = place + 1;
        return rows.at(place);
    }

private:
    std::span<const Row> table;
    std::vector<Row> rows;
    std::size_t used = 0;
};

} // namespace pemberlin
