// The fixed order of 27 lessons through which Play and the continue button lead the child.
#pragma once

#include "core/savedData.h"

#include <optional>

namespace pemberlin {

/// Each game stands in the order three times, once for each stage before the last. Positions count from 1.
class LessonOrder {
public:
    explicit LessonOrder(SavedData& savedData) : savedData(savedData) {}

    /// A lesson that the child chose counts as that game's entry for its stage.
    void noteTileTap(Game game);

    /// Takes up the position that was last chosen automatically, perhaps in an earlier run.
    void resumeSavedPosition() { currentLevelGameOrder = savedData.gameProgressCurrent; }

    /// Moves to the earliest lesson that a game's stage calls for; when none does, to the one after the
    /// present position. Games that are switched off are passed over, and with all off there is nothing. The
    /// position goes into the record, which the caller saves.
    std::optional<Game> advance();

private:
    std::optional<int> nextByStage() const;
    std::optional<int> nextInTurn() const;

    SavedData& savedData;
    int currentLevelGameOrder = 1;
};

} // namespace pemberlin
