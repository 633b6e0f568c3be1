/*
 * Shows three digits as words and lets the visitor in once the same digits have been entered by
 * touch, key or stick. All three inputs end in enter(), which fills the slots one by one and
 * compares them when the last is full. Two scopes divide the work: whileOpen holds the listeners
 * and pauses of an open gate and is cancelled on closing, while scope holds the fades and delayed
 * calls that must outlive it. The shared input gate decides when a press counts.
 */
#include "parents/parentalGate.h"

#include "core/screenMetrics.h"

#include <algorithm>
#include <cmath>

namespace pemberlin {
namespace {

// The index is the digit, so the order must stay as it is.
constexpr auto gateStrings = std::to_array<std::string_view>(
    {"ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"});

/// A touch outside it leaves. It lies a little inside the frame, so the rim and the close mark are outside.
constexpr Box exitRectangle{halfW - 150, halfH - 130, halfW + 140, halfH + 140};

// Also the time until input is admitted, so a press cannot count while the gate has only begun to
// appear.
constexpr Millis openingTime = 700ms;

// The position in the list is cast straight to Direction, so the names must stand in the order of
// the enum's values. A key that is not in the list gives nothing.
std::optional<Direction> directionOfKey(std::string_view keyName) {
    constexpr auto names = std::to_array<std::string_view>({"left", "right", "up", "down"});
    const auto* const found = std::ranges::find(names, keyName);
    return found != names.end() ? std::optional(static_cast<Direction>(found - names.begin())) : std::nullopt;
}

// A deflection below the sensitivity counts as rest, and other axes are ignored. Positive values
// mean right on the x axes and down on the y axes.
std::optional<Direction> directionOfStick(const AxisEvent& event) {
    if (std::abs(event.value) >= DeviceFlags::controllerSensitivity) {
        if (event.type == "x" || event.type == "leftX") {
            return event.value > 0 ? Direction::right : Direction::left;
        }
        if (event.type == "y" || event.type == "leftY") {
            return event.value > 0 ? Direction::down : Direction::up;
        }
    }
    return std::nullopt;
}

} // namespace

ParentalGate::ParentalGate(ParentsServices services, const DeviceFlags& myData, Signal<FTVKeyEvent>& onFTVKey)
    : game(std::move(services)), myData(myData), onFTVKey(onFTVKey),
      board(game.engine.stage, game.font, myData.isTV()), whileOpen(game.engine), scope(game.engine) {}

// The code and the slots are renewed on each opening, so an abandoned attempt leaves nothing
// behind. Buttons are inactive from the start until openAfter() admits input.
void ParentalGate::openParentalGate(Callback passed) {
    nextScene = std::move(passed);
    game.screens.enter(ScreenState::parentalGate);
    game.gate.makeButtonsInactive();
    drawCode();
    emptySlots();
    listenToTouches();

    // A strip that is still moving raises its cards as they arrive.
    board.toFront();
    whileOpen.everyFrame([this] { board.toFront(); });
    fadeTo(1);

    if (myData.isTV()) {
        moveCursor(1);
        listenToKeys();
        scope.tween(board.gateCursor, openingTime, Ease::outExpo).alpha(1);
    }
    game.gate.openAfter(whileOpen, openingTime);
}

void ParentalGate::drawCode() {
    std::string words;
    // Digits are drawn independently and may repeat. 4, 0 and 4 are shown as "FOUR ZERO FOUR".
    for (int& digit : gateRandomNumbers) {
        digit = game.engine.random.between(0, 9);
        words.append(words.empty() ? "" : " ").append(gateStrings.at(digit));
    }
    game.engine.stage.setText(board.gateNumberWords, words);
}

void ParentalGate::listenToTouches() {
    // The gate keeps all of a touch to itself. A finger that closed it and is lifted late would otherwise
    // tap the title card, and start a lesson.
    const auto onPress = [this](const Node& target, auto action) {
        whileOpen.onTouch(target, [this, target, action](const Touch& touch) {
            game.engine.input.setFocus(target);
            if (game.gate.admits(touch)) {
                action(touch.point());
            }
            // Returned even when the input gate refuses the touch, so a press that comes too early
            // is still used up here.
            return true;
        });
    };
    for (int digit = 0; digit <= 9; ++digit) {
        onPress(board.gateNumberButtons.at(digit), [this, digit](Point) { enter(digit); });
    }
    onPress(board.gateBG, [this](Point point) {
        if (!exitRectangle.contains(point)) {
            leave();
        }
    });
}

void ParentalGate::listenToKeys() {
    // A Fire TV is heard through its own key signal alone. Other devices get the engine's keys and
    // the stick as well.
    if (myData.isFireTV) {
        whileOpen.on(onFTVKey, [this](const FTVKeyEvent& event) {
            if (event.phase == FTVKeyEvent::Phase::began) {
                keyPressed(event.keyName);
            }
        });
        return;
    }
    whileOpen.on(game.engine.input.keys, [this](const KeyEvent& event) {
        if (event.phase == KeyPhase::down) {
            keyPressed(event.keyName);
        }
    });
    whileOpen.on(game.engine.input.axes, [this](const AxisEvent& event) { stickMoved(event); });
}

void ParentalGate::keyPressed(std::string_view keyName) {
    if (!game.gate.buttonsActive()) {
        return;
    }
    if (const auto direction = directionOfKey(keyName)) {
        moveCursor(neighbourOf(currentCursorSelect, *direction));
    } else if (myData.isBackKey(keyName)) {
        leave();
    } else {
        // Any key that is neither a direction nor back confirms the digit under the hand, so no
        // list of confirm keys is needed.
        enter(currentCursorSelect);
    }
}

void ParentalGate::stickMoved(const AxisEvent& event) {
    const auto direction = directionOfStick(event);
    if (direction && game.gate.buttonsActive() && !stickPause.pending()) {
        moveCursor(neighbourOf(currentCursorSelect, *direction));
        // The timer does nothing when it ends; it only counts as pending until then. A stick held
        // over thus moves one digit per delay and not one per event.
        stickPause = whileOpen.after(DeviceFlags::controllerAxisDelay, [] {});
    }
}

void ParentalGate::moveCursor(int digit) {
    currentCursorSelect = digit;
    board.pointAt(digit);
}

void ParentalGate::enter(int digit) {
    // After a wrong code the slots stay full until the shake ends, and presses in that time are
    // dropped here.
    if (entered.size() == gateCodeLength) {
        return;
    }
    if (game.saveData.savedData.enableSounds == true) {
        game.speaker.playRandomClick();
    }
    // The count before the push is the index of the next free slot: the first digit goes to slot
    // 0. The text must therefore be set before push_back.
    game.engine.stage.setText(board.gateNumbers.at(entered.size()), std::to_string(digit));
    entered.push_back(digit);

    if (entered.size() < gateCodeLength) {
        game.gate.closeFor(whileOpen, 300ms);
    } else if (std::ranges::equal(entered, gateRandomNumbers)) {
        game.speaker.playClick();
        closeParentalGate();
        // Runs on scope, because closing has just cancelled everything on whileOpen.
        scope.after(500ms, nextScene);
    } else {
        shake();
    }
}

void ParentalGate::emptySlots() {
    entered.clear();
    for (const Node& slot : board.gateNumbers) {
        game.engine.stage.setText(slot, "");
    }
}

// Each swing is delayed by the sum of those before it: they start at 0, 40, 110, 180 ms and so on.
// The last starts at 740 ms and ends at 780, and only then are the slots emptied for another try
// at the same code.
void ParentalGate::shake() {
    Millis begin{};
    const auto swing = [&](double x, Millis time) {
        const Millis delay = std::exchange(begin, begin + time);
        return scope.tween(board.parentalGateGroup, time, Ease::outExpo).delay(delay).x(x);
    };
    swing(-5, 40ms);
    for (int i = 0; i < 5; ++i) {
        swing(5, 70ms);
        swing(-5, 70ms);
    }
    swing(0, 40ms).then([this] { emptySlots(); });
}

void ParentalGate::leave() {
    game.speaker.playBack();
    closeParentalGate();
    // whileOpen is already cancelled, so the reopening of input has to be timed by scope.
    game.gate.openAfter(scope, 400ms);
    game.screens.enter(game.screens.prevState);
}

void ParentalGate::closeParentalGate() {
    // Comes first so that a pending reopening of input on whileOpen cannot undo the next line.
    whileOpen.cancelAll();
    game.gate.makeButtonsInactive();
    scope.tween(board.gateCursor, 400ms, Ease::outExpo).alpha(0);
    fadeTo(0);
}

void ParentalGate::fadeTo(double alpha) {
    scope.tween(board.gateBG, 1100ms, Ease::outExpo).alpha(alpha);
    scope.tween(board.parentalGateGroup, 1100ms, Ease::outExpo).alpha(alpha);
}

} // namespace pemberlin
