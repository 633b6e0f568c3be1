// The input gate. Every touch and key handler acts only while it is open.
#pragma once

#include "engine/scope.h"

namespace pemberlin {

class InputGate {
public:
    bool buttonsActive() const { return isOpen; }

    /// The guard of nearly every touch handler: a touch that begins while the gate is open.
    bool admits(const Touch& touch) const { return isOpen && touch.began(); }

    void makeButtonsActive() { isOpen = true; }

    void makeButtonsInactive() {
        isOpen = false;
        ++closings;
    }

    /// A callback that opens the gate, unless someone has closed it again meanwhile: whoever closed it last
    /// decides when it opens, so nothing left from an earlier screen or turn can let the child in too soon.
    Callback opener() {
        return [this, closingsThen = closings] { isOpen = isOpen || closings == closingsThen; };
    }

    /// Opens the gate after a while, on the terms of `opener`.
    Timer openAfter(Scope& scope, Millis delay) { return scope.after(delay, opener()); }

    Timer closeFor(Scope& scope, Millis time) {
        makeButtonsInactive();
        return openAfter(scope, time);
    }

private:
    bool isOpen = false;
    unsigned closings = 0;
};

} // namespace pemberlin
