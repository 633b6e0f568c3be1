// The bar on a game's tile that shows how far the game has come.
#pragma once

#include "core/savedData.h"
#include "engine/scope.h"
#include "engine/stage.h"

namespace pemberlin {

class ProgressBar {
public:
    ProgressBar(Stage& stage, const Node& tile, GameProgressEntry progress);

    /// Shows the fill as it stood at that progress.
    void show(GameProgressEntry progress) const;

    /// Uncovers one more third of the fill, or at the last stage all that is left.
    void rise(Scope& scope, ProgressStage newStage) const;

    const Node& meterFill() const { return fill; }

private:
    /// The fill stands still, and the mask of this group slides over it from the left.
    Node meterFillGroup;
    Node fill;
};

} // namespace pemberlin
