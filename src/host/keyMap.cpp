/*
 * Translates key and button names through small constant tables. A keyboard key is tried as an
 * arrow first, then in the table of the device's controls, and otherwise passes under its own name
 * with code 0. A controller button has one table for every device, and is dropped when that lacks
 * it.
 */
#include "host/keyMap.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

namespace pemberlin {
namespace {

/// The codes are Android's, which is what the TV boxes report.
struct Mapping {
    // In lower case, since `keyboardKey` lowers a name before looking it up.
    std::string_view from;
    std::string_view keyName;
    int nativeKeyCode;
};

// clang-format off
constexpr auto arrows = std::to_array<Mapping>({
    {"up", "up", 19}, {"down", "down", 20}, {"left", "left", 21}, {"right", "right", 22},
});

constexpr auto fireTVKeys = std::to_array<Mapping>({
    {"return", "center", 23}, {"space", "center", 23}, {"s", "center", 23},
    {"escape", "back", 4}, {"backspace", "back", 4}, {"b", "back", 4},
    {"m", "menu", 82}, {"r", "mediaRewind", 89}, {"f", "mediaFastForward", 90}, {"p", "mediaPlayPause", 85},
});

constexpr auto appleTVKeys = std::to_array<Mapping>({
    {"return", "buttonA", 96}, {"space", "buttonA", 96}, {"escape", "menu", 82}, {"backspace", "menu", 82},
});

constexpr auto gamePadKeys = std::to_array<Mapping>({
    {"return", "buttonA", 96}, {"space", "buttonA", 96}, {"escape", "buttonB", 97}, {"backspace", "buttonB", 97},
});

constexpr auto buttons = std::to_array<Mapping>({
    {"dpup", "up", 19}, {"dpdown", "down", 20}, {"dpleft", "left", 21}, {"dpright", "right", 22},
    {"a", "buttonA", 96}, {"b", "buttonB", 97}, {"x", "buttonX", 99}, {"y", "buttonY", 100},
    {"back", "back", 4}, {"start", "menu", 82},
});
// clang-format on

std::span<const Mapping> standInsFor(Controls controls) {
    switch (controls) {
    case Controls::keyboard: return {};
    case Controls::fireTVRemote: return fireTVKeys;
    case Controls::appleTVRemote: return appleTVKeys;
    case Controls::gamePad: return gamePadKeys;
    }
    return {};
}

std::optional<KeyEvent> lookUp(std::span<const Mapping> table, std::string_view name, KeyPhase phase) {
    // Takes the first match, so a second row with the same `from` would have no effect.
    const auto found = std::ranges::find(table, name, &Mapping::from);
    if (found == table.end()) {
        return std::nullopt;
    }
    return KeyEvent{std::string(found->keyName), found->nativeKeyCode, phase};
}

} // namespace

// With a Fire TV remote "Return" becomes "center" with code 23; with a plain keyboard it becomes
// "return" with code 0.
KeyEvent keyboardKey(Controls controls, std::string name, KeyPhase phase) {
    // Taken as unsigned, because `tolower` is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto arrow = lookUp(arrows, name, phase);
    return arrow ? *arrow : lookUp(standInsFor(controls), name, phase).value_or(KeyEvent{name, 0, phase});
}

std::optional<KeyEvent> controllerKey(std::string_view name, KeyPhase phase) {
    // The name is compared as it comes, so "DPUP" would find nothing.
    return lookUp(buttons, name, phase);
}

} // namespace pemberlin
