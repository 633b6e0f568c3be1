// The parental gate keeps small children on their own side: only a reader can enter three digits that are
// spelled out as words.
#pragma once

#include "core/kavotel.h"
#include "core/myData.h"
#include "parents/gateBoard.h"
#include "parents/parentsServices.h"

#include <vector>

namespace pemberlin {

class ParentalGate {
public:
    /// Builds it hidden. From then on it is only opened and closed.
    ParentalGate(ParentsServices services, const DeviceFlags& myData, Signal<FTVKeyEvent>& onFTVKey);

    /// Asks for three new digits. Half a second after the right ones it calls `passed`, which must then set
    /// the screen state and open the input gate. Leaving returns to the state from which it was opened.
    void openParentalGate(Callback passed);

private:
    void drawCode();
    void listenToTouches();
    void listenToKeys();
    void keyPressed(std::string_view keyName);
    void stickMoved(const AxisEvent& event);
    void moveCursor(int digit);
    void enter(int digit);
    void emptySlots();
    void shake();
    void leave();
    void closeParentalGate();
    void fadeTo(double alpha);

    ParentsServices game;
    const DeviceFlags& myData;
    Signal<FTVKeyEvent>& onFTVKey;
    GateBoard board;

    std::array<int, gateCodeLength> gateRandomNumbers{};
    std::vector<int> entered;
    int currentCursorSelect = 1; ///< the digit under the hand
    Timer stickPause;
    Callback nextScene;

    Scope whileOpen; ///< so that a closed gate listens to nothing
    Scope scope;
};

} // namespace pemberlin
