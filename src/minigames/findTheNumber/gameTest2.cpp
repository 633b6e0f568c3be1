/*
 * Builds each turn from the ladder's current step, and keeps the ladder and the last targets from
 * one turn to the next. Turns work on these by reference, so the module must outlive them.
 */
#include "minigames/findTheNumber/gameTest2.h"

#include "minigames/findTheNumber/chooseTurn.h"
#include "minigames/findTheNumber/teachTurn.h"

namespace pemberlin {
namespace {

using namespace findTheNumber;

class FindTheNumber : public MinigameModule {
public:
    void beginLesson(Lesson& lesson) override {
        const int savedStep = lesson.services.saveData.savedData.game2Step();
        const int starsLit = lesson.currentGame() - 1;
        // Stars already lit in this lesson count as steps climbed: saved step 5 with two stars
        // starts at 7. The last stage starts from the saved step alone.
        ladder = ModeLadder(savedStep + (lesson.stage == ProgressStage::stage100 ? 0 : starsLit));
    }

    std::unique_ptr<Turn> loadGame(Lesson& lesson) override {
        const ModeOption& step = ladder.beginTurn();
        if (step.mode == Mode::choose) {
            return std::make_unique<ChooseTurn>(lesson, ladder, step, lastTargets);
        }
        return std::make_unique<TeachTurn>(lesson, ladder, step);
    }

private:
    ModeLadder ladder{1};
    LastTargets lastTargets;
};

} // namespace

std::unique_ptr<MinigameModule> newFindTheNumber() {
    return std::make_unique<FindTheNumber>();
}

} // namespace pemberlin
