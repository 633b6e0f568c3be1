// The keyboard and a controller, standing in for a TV's remote.
#include "host/keyMap.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

TEST(KeyMap, OnEveryTVTheKeyboardAndAControllerLeaveTheGate) {
    for (const char* device : {"firetv", "appletv", "ouya"}) {
        // If the controller's button had no key, value() would throw and fail the test.
        for (const KeyEvent& back : {keyboardKey(deviceProfile(device).controls, "Escape", KeyPhase::down),
                                     controllerKey("b", KeyPhase::down).value()}) {
            // A fresh game for each pair, because a press that works has already left the gate.
            GameHarness game({.device = device});
            game.waitForInput();
            game.wait(1s);
            game.tap("forParentsButton.png");
            game.wait(2s);
            // Without this check, a gate that never opened could pass for one that was left.
            ASSERT_EQ(game.state(), ScreenState::parentalGate);
            game.press(back.keyName, back.nativeKeyCode);
            game.wait(2s);
            EXPECT_EQ(game.state(), ScreenState::title) << device << ' ' << back.keyName;
        }
    }
}

TEST(KeyMap, ALetterKeepsItsNameAndIsNoKeyOfTheRemote) {
    // The name is lowered to "t", the key code is 0 and the phase is passed on.
    EXPECT_THAT(keyboardKey(Controls::fireTVRemote, "T", KeyPhase::up),
                testing::FieldsAre("t", 0, KeyPhase::up));
}

} // namespace
} // namespace pemberlin
