/*
 * Rewrites the event's key name in place from a fixed table, so whoever reads the same event
 * afterwards sees "up" where the keyboard sent "1".
 */
#include "core/simulatorController.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace pemberlin {
namespace {

struct StandIn {
    std::string_view key;
    std::string_view button;
};

// No button name is itself a key of this table, so renaming an event twice gives the same as once.
constexpr auto standIns = std::to_array<StandIn>({
    {"1", "up"},
    {"2", "down"},
    {"3", "left"},
    {"4", "right"},
    {"a", "buttonA"},
    {"b", "buttonB"},
    {"x", "buttonX"},
    {"y", "buttonY"},
    {"0", "buttonMode"},
    {"6", "leftShoulderButton1"},
    {"7", "leftShoulderButton2"},
    {"8", "rightShoulderButton1"},
    {"9", "rightShoulderButton2"},
    {"l", "leftJoyStickButton"},
    {"r", "rightJoyStickButton"},
    {"[", "buttonSelect"},
    {"]", "buttonStart"},
});

} // namespace

void renameToControllerButton(KeyEvent& event) {
    const auto* const found = std::ranges::find(standIns, event.keyName, &StandIn::key);
    if (found != standIns.end()) {
        event.keyName = found->button;
    }
}

} // namespace pemberlin
