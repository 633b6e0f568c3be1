/*
 * Runs the turns in which numerals are blown off their slots and dragged back. The constructor
 * builds the pieces, and openGame pops the slotted numerals in and starts a sequence that shows
 * the distractors, sends up the bubbles, blasts the pieces and only then listens for drags. A drag
 * goes from pickUpAt to drop, which either places the piece in its slot or puts it down within
 * reach. Once no slotted piece is loose, finish ends the game, celebrates and awards. The frame
 * step keeps the pieces bobbing, the held one under the finger, and the idle prompt coming.
 */
#include "minigames/puzzleFun/gameTest5.h"

#include "minigames/common/drag.h"
#include "minigames/common/minigameTurn.h"
#include "minigames/puzzleFun/bubbleColumn.h"
#include "minigames/puzzleFun/piece.h"

#include <deque>
#include <ranges>

namespace pemberlin {
namespace {

using namespace puzzleFun;

constexpr ByLayout<GroupPlacement> groupPlacements{{1, {0, 0}, -7}, {1, {0, 0}, -7}, {1, {35, 5}, -2}};
constexpr ByLayout<Point> dragDrift{{}, {}, {8, 2}};

// After the first turn, one of five is drawn; an empty key is silence.
constexpr std::array<std::string_view, 5> exclamations{"uhOh", "whoops", "whoa"};
constexpr std::array<std::string_view, 5> laterPrompts{"canPutBackNum", "canPutBackNumBelong"};
constexpr std::string_view fullPrompt = "canPutBackNumOrder";

/// A finger that has moved less than this, both across and down, has tapped.
constexpr double tapSlack = 3;

/// Room left round a numeral that is let go, for its bobbing and a finger's width of edge.
constexpr double reachMargin = 4;

class PuzzleFunTurn : public MinigameTurn {
public:
    // Members are initialised in the order of their declaration, so buildPieces may use what the
    // base class has set up, but not the bubbles, the strip or the drag.
    PuzzleFunTurn(Lesson& lesson, const Rung& rung)
        : MinigameTurn(lesson), numSlots(rung.numSlots), gameNumbers(buildPieces(rung)),
          bubbles(engine, gameGroup, lesson.services.metrics.screenEdgeY),
          instructionsBox(newPromptStripBehindAll()), // so that a numeral left on the guide is picked up
          drag(lesson.services, dragDrift[layout]) {
        tapsGoOn = true;
        placeGameGroup(groupPlacements);
    }

    void openGame() override {
        gate.makeButtonsActive();
        for (const Piece& piece : slotted()) {
            // The callback keeps a reference to the piece, which holds because gameNumbers neither
            // grows nor shrinks after construction. A slot that has its numeral back no longer
            // answers.
            onTap(piece.slot(), [this, &piece] {
                if (piece.isLoose()) {
                    speaker.play(fullPrompt, sAudio.gameInstructions1);
                }
            });
        }
        introduceNumerals();
        guide.blinkGameCharEyes();
        onTap(instructionsBox, [this] {
            if (!drag.isHolding()) {
                gate.closeFor(turn, 1ms);
                idleHint.restart();
                prompt();
            }
        });
        turn.everyFrame([this] { step(); });
        lesson.showChrome();
    }

private:
    using Pieces = std::ranges::subrange<std::deque<Piece>::iterator>;

    // Relies on planBoard giving the slotted pieces first; the first numSlots of gameNumbers are
    // then exactly those.
    Pieces slotted() { return {gameNumbers.begin(), gameNumbers.begin() + numSlots}; }
    Pieces distractors() { return {gameNumbers.begin() + numSlots, gameNumbers.end()}; }

    /// Each numeral starts on its slot. The distractors wait below the screen.
    std::deque<Piece> buildPieces(const Rung& rung) {
        // A deque builds each piece in place and never shifts the earlier ones as it grows.
        std::deque<Piece> pieces;
        // Kept across the loop: a distractor replaces only the position, so it starts with the
        // tilt and scale of the last slot.
        Pose start{};
        for (const PiecePlan& plan : planBoard(random, rung, layout)) {
            if (plan.slot) {
                start = *plan.slot;
            } else {
                start.at = {boardCentre.x + random.between(-20, 20),
                            lesson.services.metrics.screenEdgeY + 300};
            }
            pieces.emplace_back(lesson, gameGroup, plan, start);
        }
        // Each piece makes its slot picture and its numeral in turn, so a later slot would lie
        // over an earlier numeral. Raising the numerals from last to first puts all of them above
        // the slots, with the first in front.
        for (const Piece& piece : pieces | std::views::reverse) {
            piece.numeral()->toFront();
        }
        return pieces;
    }

    void step() {
        for (Piece& piece : gameNumbers) {
            piece.bob();
        }
        drag.follow();
        if (idleHint.isDue() && !drag.isHolding() && !isEndGame) {
            prompt();
        }
    }

    // The opening.

    void introduceNumerals() {
        // The size includes distractors. A board of one or two pieces has none in the rungs of
        // content.h, so the last piece is a slotted one there and does get its pop below.
        const Piece* const cheered = gameNumbers.size() >= 3 ? &gameNumbers.front() : &gameNumbers.back();
        Millis delay = 100ms;
        for (const Piece& piece : slotted()) {
            const auto name = [this, &piece, cheered] {
                speaker.playPop();
                speaker.playEffect(speaker.banks.numSounds[piece.number()]);
                if (&piece == cheered) {
                    guide.changeGameCharFace(Mood::happy);
                }
            };
            // The delay grows before it is used: the numerals pop at 800, 1500 and 2200 ms.
            popIn(piece.numeral(), delay += 700ms, name, piece.swell());
        }

        // The distractors need no pop, and appear a millisecond apart as the last numeral begins its own.
        const Millis allAppeared = delay + (distractors().empty() ? 100ms : Millis(gameNumbers.size()));
        // Each wait counts from the step before. With two slots and one distractor, the distractor
        // shows at 1503 ms, the bubbles start at 2103, the blast comes at 2403 and play opens at
        // 3503. A numeral may need 1400 ms to land, so play can open while some still fly; a lift
        // cuts the flight off.
        turn.sequence()
            .after(allAppeared, [this] { showDistractors(); })
            .after(600ms, [this] { bubbles.start(turn); })
            .after(300ms, [this] { blast(); })
            .after(1100ms, [this] { startPlay(); });
    }

    void showDistractors() {
        for (const Piece& piece : distractors()) {
            piece.numeral()->alpha = 1;
        }
    }

    void blast() {
        speaker.playEffect("bubblesPassSound");
        for (Piece& piece : gameNumbers) {
            piece.blast();
        }
        // Each blast raises its own numeral, so the bubbles must be raised after all of them to
        // pass in front.
        bubbles.toFront();
        guide.changeGameCharFace(Mood::surprised);
    }

    void startPlay() {
        // The exchange empties held before drop runs, so no piece counts as held once it is let
        // go.
        drag.listen(taps, {.began = [this](Point finger) { pickUpAt(finger); },
                           .dropped = [this] { drop(*std::exchange(held, nullptr)); }});
        speaker.playEffect(lesson.currentGame() == 1 ? exclamations.front() : random.pick(exclamations));
        // Kept so that a numeral placed within the first second can cancel it.
        firstPrompt = turn.after(1000ms, [this] { prompt(); });
    }

    void prompt() { ask(lesson.currentGame() == 1 ? fullPrompt : random.pick(laterPrompts)); }

    // Remembers the words, so that askAgain repeats this prompt and does not draw a new one. The
    // view stays valid because the prompts are string literals.
    void ask(std::string_view words) {
        question.begin();
        promptWords = words;
        question.sayKey(speaker.banks.gameSounds[words], sAudio.gameInstructions1);
    }

    void askAgain() override { ask(promptWords); }
    bool mayAsk() const override { return !drag.isHolding(); }

    // The drag.

    /// A numeral let go may rest over another: the one drawn in front is taken.
    void pickUpAt(Point finger) {
        // The two lists are filled side by side, so the index that frontmostAt returns for a
        // numeral also finds its piece.
        std::vector<Piece*> loose;
        std::vector<Node> numerals;
        for (Piece& piece : gameNumbers) {
            if (piece.isLoose()) {
                loose.push_back(&piece);
                numerals.push_back(piece.numeral());
            }
        }
        if (const auto taken = drag.frontmostAt(numerals, finger)) {
            Piece& piece = *loose[*taken];
            held = &piece;
            beganTouch = finger;
            drag.pickUp(piece.numeral(), finger);
            // The first piece has a slot in every rung, and a distractor grows to the scale of
            // that slot. A slotted piece ignores this value.
            piece.lift(gameNumbers.front().slot()->yScale);
            speaker.playVoice("shake");
            guide.blinkGameCharEyes();
        }
    }

    void drop(Piece& piece) {
        if (piece.isOverItsSlot()) {
            place(piece);
            return;
        }
        // The reach is worked out in stage coordinates, while the piece moves in those of the game
        // group. The piece is put down before the tap is answered, since putDown cancels every
        // running motion and would cut off the pop.
        piece.putDown(gameGroup->contentToLocal(withinReach(piece, piece.numeral()->contentPosition())));
        const Point moved = drag.finger() - beganTouch;
        // Both distances must stay below the slack: 2 across and 1 down is a tap, 0 across and 3
        // down is a drag.
        if (std::abs(moved.x) < tapSlack && std::abs(moved.y) < tapSlack) {
            piece.pop();
            speaker.sayNumber(piece.number());
        } else {
            speaker.playVoice("shake");
        }
    }

    /// A numeral let go rests wholly within the safe part of the screen and clear of the back button and the
    /// star meter, where the child sees all of it and can always pick it up again.
    Point withinReach(const Piece& piece, Point onStage) const {
        const ScreenMetrics& metrics = lesson.services.metrics;
        // The resting size is in the group's units; the transform brings in the group's own scale.
        // Only the width and height are used.
        const Box shown = gameGroup->toStage().apply(Box::around({}, piece.restingSize()));
        const Size half{shown.width() / 2 + reachMargin, shown.height() / 2 + reachMargin};
        // Where its centre may rest.
        const Box area{metrics.safeScreenOriginX + half.width, metrics.safeScreenOriginY + half.height,
                       std::max(metrics.safeScreenOriginX + half.width, metrics.safeScreenEdgeX - half.width),
                       std::max(metrics.safeScreenOriginY + half.height, metrics.screenEdgeY - half.height)};
        Point place{std::clamp(onStage.x, area.left, area.right),
                    std::clamp(onStage.y, area.top, area.bottom)};
        std::vector<Box> chrome{lesson.services.backButton->contentBounds()};
        // A meter that is not showing takes up no room.
        if (const Node& meter = lesson.services.meter.meterGroup(); meter->alpha > 0) {
            chrome.push_back(meter->contentBounds());
        }
        for (const Box& part : chrome) {
            if (Box::around(place, {2 * half.width, 2 * half.height}).overlaps(part)) {
                place = nearestBeside(part, place, half, area);
            }
        }
        return place;
    }

    /// The nearest place beside `part`, across or down, for a numeral of this half size that stays in the
    /// area.
    static Point nearestBeside(const Box& part, Point place, Size half, const Box& area) {
        // For a part from 0 to 60 both ways, a half size of 30 and a place at (70, 40), the
        // choices are (90, 40), (-30, 40), (70, 90) and (70, -30). The first is only 20 away and
        // wins if it lies in the area.
        const std::array<Point, 4> beside{
            Point{part.right + half.width, place.y}, Point{part.left - half.width, place.y},
            Point{place.x, part.bottom + half.height}, Point{place.x, part.top - half.height}};
        std::optional<Point> nearest;
        for (const Point candidate : beside) {
            if (area.contains(candidate) &&
                (!nearest || distance(candidate, place) < distance(*nearest, place))) {
                nearest = candidate;
            }
        }
        // With no choice inside the area, the numeral stays where it was.
        return nearest.value_or(place);
    }

    void place(Piece& piece) {
        // A prompt still waiting or being spoken would talk over the name of the number.
        firstPrompt.cancel();
        speaker.stopPrompts();
        question.cut();
        guide.changeGameCharFace(random.oneIn(2) ? Mood::happy : Mood::surprised);
        burstBubbles(piece.slot()->contentPosition());
        piece.snapIntoSlot();
        speaker.sayNumber(piece.number());
        // The piece was raised when it was lifted, and its slot is raised as it snaps in. The
        // loose numerals go back above both, so that none is hidden behind a placed one.
        for (const Piece& other : gameNumbers) {
            if (other.isLoose()) {
                other.numeral()->toFront();
            }
        }
        // Only slotted pieces are asked: a distractor stays loose for good, and counting it would
        // keep the turn from ending.
        if (std::ranges::none_of(slotted(), &Piece::isLoose)) {
            finish();
        }
    }

    // The end.

    void finish() {
        endGame();
        for (const Piece& piece : distractors()) {
            lasting.tween(piece.numeral(), 400ms, Ease::outExpo).alpha(0);
        }
        turn.sequence().after(1000ms, [this] { celebrate(); }).after(1000ms, [this] { lesson.award(); });
    }

    void celebrate() {
        playRandomRewardSound();
        for (Piece& piece : slotted()) {
            piece.celebrate(effects.animator);
        }
        reactAtRandom();
    }

    const int numSlots;
    std::deque<Piece> gameNumbers;
    BubbleColumn bubbles;
    const OwnedNode instructionsBox;

    Drag drag;
    Piece* held = nullptr;
    Point beganTouch;
    Timer firstPrompt;
    std::string_view promptWords = fullPrompt; ///< of the latest prompt, which a touch may cut off
};

// Keeps nothing between turns: the rung follows from the stage, the turn's number and a draw.
class PuzzleFun : public MinigameModule {
public:
    std::unique_ptr<Turn> loadGame(Lesson& lesson) override {
        const Rung rung = chooseRung(lesson.services.engine.random, lesson.stage, lesson.currentGame());
        return std::make_unique<PuzzleFunTurn>(lesson, rung);
    }
};

} // namespace

std::unique_ptr<MinigameModule> newPuzzleFun() {
    return std::make_unique<PuzzleFun>();
}

} // namespace pemberlin
