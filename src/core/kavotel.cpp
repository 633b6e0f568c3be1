/*
 * Picks one key table by the platform's name and, once its short delay is over, looks up each key
 * event in it. A known code is posted on onFTVKey under its name and claimed by returning true; an
 * unknown one returns false and posts nothing.
 */
#include "core/kavotel.h"

#include "engine/engine.h"

#include <algorithm>

namespace pemberlin {
namespace {

using Key = Kavotel::Key;

// Codes 97 and 4 both give "back", so listeners can tell them apart only by nativeKeyCode.
constexpr auto remoteKeys = std::to_array<Key>({
    {19, "up"},
    {20, "down"},
    {21, "left"},
    {22, "right"},
    {23, "select"},
    {96, "buttonA"},
    {97, "back"},
    {99, "buttonX"},
    {100, "buttonY"},
    {4, "back"},
    {82, "menu"},
    {89, "mediaRewind"},
    {90, "mediaFastForward"},
    {85, "mediaPlayPause"},
});

// On a desktop, the arrows and the letters S, B, M, R, F and P stand in for the remote.

constexpr auto windowsKeys = std::to_array<Key>({
    {38, "up"},
    {40, "down"},
    {37, "left"},
    {39, "right"},
    {83, "select"},
    {66, "back"},
    {77, "menu"},
    {82, "mediaRewind"},
    {70, "mediaFastForward"},
    {80, "mediaPlayPause"},
});

constexpr auto macKeys = std::to_array<Key>({
    {126, "up"},
    {125, "down"},
    {123, "left"},
    {124, "right"},
    {1, "select"},
    {11, "back"},
    {46, "menu"},
    {15, "mediaRewind"},
    {3, "mediaFastForward"},
    {35, "mediaPlayPause"},
});

// The tables cannot be merged, because codes clash: 82 is "menu" here for the remote but
// "mediaRewind" on Windows. Any platform name not tested below gets the remote's table.
std::span<const Key> keyMapFor(const Device& device) {
    if (device.platformName == "Win") {
        return windowsKeys;
    }
    if (device.platformName == "Mac OS X") {
        return macKeys;
    }
    return remoteKeys;
}

} // namespace

Kavotel::Kavotel(Engine& engine, const Device& device, Signal<FTVKeyEvent>& onFTVKey)
    : engine(engine), onFTVKey(onFTVKey), keyMap(keyMapFor(device)), scope(engine) {
    scope.after(100ms, [this, &keys = engine.input.keys] {
        scope.on(keys, [this](const KeyEvent& event) { return translate(event); });
    });
}

bool Kavotel::translate(const KeyEvent& event) {
    const auto key = std::ranges::find(keyMap, event.nativeKeyCode, &Key::code);
    if (key == keyMap.end()) {
        return false;
    }
    using Phase = FTVKeyEvent::Phase;
    // Whatever is not a key going down counts as ended.
    const Phase phase = event.phase == KeyPhase::down ? Phase::began : Phase::ended;
    onFTVKey.post({key->name, phase, event.nativeKeyCode, engine.now()});
    return true;
}

} // namespace pemberlin
