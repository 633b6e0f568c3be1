// The parental gate, by touch, remote and controller.
#include "core/screenMetrics.h"
#include "player/grownUp.h"
#include "support/testing.h"

#include <set>

namespace pemberlin {
namespace {

using testing::AnyOf;

// Used where a test must see that the gate was passed: behind this button lies a link, which the
// harness records.
constexpr std::string_view promoButton = "promoDefault.png";

/// What the three slots show.
std::string enteredDigits(const Harness& game) {
    std::string digits;
    for (const Shown& shown : game.scene()) {
        // The keys of the keypad are single characters too, so the slots are told from them by
        // their height on the stage. The digits are joined in the order of the scene.
        if (shown.text.size() == 1 && std::abs(shown.centre().y - (halfH - 6)) < 1) {
            digits += shown.text;
        }
    }
    return digits;
}

std::string withWrongDigit(std::string code, std::size_t place) {
    // One digit changes and the length stays, so the result is never the code itself: "042"
    // becomes "142" at place 0 and "002" at place 1. A place beyond the end throws.
    code.at(place) = code.at(place) == '0' ? '1' : '0';
    return code;
}

TEST(ParentalGate, OpensTheLinkHalfASecondAfterTheRightDigits) {
    GameHarness game;
    openGate(game, promoButton);
    // Forgets the sounds of opening the gate, so that the list below holds just the three keys and
    // what follows them.
    game.forgetEvents();

    tapDigits(game, readGateCode(game));
    const auto anyClick = AnyOf("click1", "click2");
    // The wait ends one step before the link is due. The sound of success has been heard by then,
    // but the gate still stands and takes no input.
    game.wait(480ms);
    EXPECT_THAT(game.heard(), ElementsAre(anyClick, anyClick, anyClick, "select"));
    EXPECT_THAT(game.links(), IsEmpty());
    EXPECT_EQ(game.state(), ScreenState::parentalGate);
    EXPECT_FALSE(game.buttonsActive());

    // Within this single step the link opens, the title comes back and its buttons work again.
    game.step();
    EXPECT_THAT(openedLinks(game), ElementsAre("https://pemberlin.example/more-games/google-play"));
    EXPECT_EQ(game.state(), ScreenState::title);
    EXPECT_TRUE(game.buttonsActive());
}

TEST(ParentalGate, ShakesOffAWrongCodeAndKeepsItsWords) {
    GameHarness game;
    openGate(game, promoButton);
    const std::string code = readGateCode(game);

    // The wrong digit stands in the first, second and third place in turn, so a gate that compared
    // only part of the code would be found out.
    for (const std::size_t place : {0, 1, 2}) {
        const std::string wrong = withWrongDigit(code, place);
        tapDigits(game, wrong);
        game.wait(100ms);
        EXPECT_NEAR(game.find("PARENTS ONLY").centre().x, halfW + 5, 0.1);
        // The right digits are tapped while the gate still shakes. They must be lost: the slots go
        // on showing the wrong code until the shake ends.
        tapDigits(game, code);
        game.wait(660ms);
        EXPECT_EQ(enteredDigits(game), wrong);
        // The slots are cleared and the words are back at rest in the same step.
        game.step();
        EXPECT_EQ(enteredDigits(game), "");
        EXPECT_NEAR(game.find("PARENTS ONLY").centre().x, halfW, 1e-9);
    }
    EXPECT_THAT(game.links(), IsEmpty());

    // The code read at the start still opens the gate after three failures, so a wrong try does
    // not draw a new one.
    tapDigits(game, code);
    game.waitForInput();
    EXPECT_EQ(game.links().size(), 1U);
}

TEST(ParentalGate, DropsPressesThatComeTooSoon) {
    GameHarness game;
    game.waitForInput();
    // A bare tap opens the gate, so the waits below count from this moment.
    game.tap("forParentsButton.png");

    // At 680 ms the "1" is too early, and one step later the "2" counts. The "3" comes 280 ms
    // after that and is lost, and the "4" counts one step later. A lost press does not start the
    // pause afresh, or the "2" and "4" would be lost as well.
    game.wait(680ms);
    game.tap("1");
    game.step();
    game.tap("2");
    game.wait(280ms);
    game.tap("3");
    game.step();
    game.tap("4");
    EXPECT_EQ(enteredDigits(game), "24");
}

TEST(ParentalGate, IsLeftByATouchOnItsRimOrBeyond) {
    GameHarness game;
    game.wait(5s);
    // Taken once the title has settled, to be compared with the counts after six visits to the
    // gate.
    const LiveCounts before = game.live();
    const Point parentsButton = game.find("forParentsButton.png").centre();
    std::set<std::string> codes;

    // The first four points lie just beyond the right, left, upper and lower rim, which are not
    // equally far from the centre. The last one lies on the parents' button, which must not be
    // pressed through the gate.
    for (const Point outside : {Point{halfW + 141, halfH},
                                {halfW - 151, halfH},
                                {halfW, halfH - 131},
                                {halfW, halfH + 141},
                                {halfW + 160, halfH - 144},
                                parentsButton}) {
        openGate(game);
        codes.insert(readGateCode(game));
        // The round before left a "5" in the slots, so this shows that a gate opens empty.
        EXPECT_EQ(enteredDigits(game), "");
        game.tap("5");
        game.waitForInput();
        // At 140 to the right of the centre a touch is still inside, while the first point above,
        // at 141, is outside.
        game.tap({halfW + 140, halfH});
        game.tap(stageCentre);
        EXPECT_EQ(game.state(), ScreenState::parentalGate);

        game.forgetEvents();
        game.tap(outside);
        EXPECT_EQ(game.state(), ScreenState::title) << outside;
        game.wait(380ms);
        // One sound, and no working button until the next step: the touch that leaves the gate
        // does nothing else on the title.
        EXPECT_THAT(game.heard(), ElementsAre("down"));
        EXPECT_FALSE(game.buttonsActive());
        game.step();
        EXPECT_TRUE(game.buttonsActive());
    }
    game.wait(2s);
    EXPECT_FALSE(game.shows("iapMenuBG.png"));
    EXPECT_EQ(game.live(), before);
    // Two of the six codes may be equal by chance, so the test asks just for more than one in all.
    EXPECT_GT(codes.size(), 1U);
}

TEST(ParentalGate, AFingerThatLingersAfterLeavingStartsNoLesson) {
    GameHarness game;
    openGate(game);
    game.touch(TouchPhase::began, {halfW, 10});
    // A second is longer than the title's buttons stay off after the gate is left, so the finger
    // is lifted when they work again. That must not count as a tap on what lies beneath it.
    game.wait(1s);
    game.touch(TouchPhase::ended, {halfW, 10});
    game.wait(5s);
    EXPECT_EQ(game.state(), ScreenState::title);
}

TEST(ParentalGate, StaysInFrontOfAStripThatIsStillMoving) {
    GameHarness game;
    game.wait(5s);
    // Sets the strip moving, and the gate is opened at once, before it can come to rest.
    game.tap({500, halfH});
    game.tap("forParentsButton.png");
    game.wait(2s);
    ASSERT_EQ(game.state(), ScreenState::parentalGate);
    // The key "9" is the last thing drawn, so nothing of the strip has come in front of the gate.
    EXPECT_EQ(game.scene().back().text, "9");
}

TEST(ParentalGate, LetsNoChildThroughWhoHammersOnIt) {
    GameHarness game;
    // The fixed seed makes the same child come back in every run, so a failure can be repeated.
    Random child(3);
    for (int taps = 0; taps < 1500; ++taps) {
        if (game.state() == ScreenState::title) {
            openGate(game, child.oneIn(2) ? promoButton : "forParentsButton.png");
        }
        // Even a child may be lucky, one time in a thousand; this one never starts with the right digit.
        const Point at{child.real() * 320 + 96, child.real() * 200 + 140};
        // Taps in a box of 58 by 58 round the key of the code's first digit are left out. No try
        // can then begin rightly, and getting through would be the gate's doing and not luck.
        const Box lucky = Box::around(game.find(readGateCode(game).substr(0, 1)).centre(), {58, 58});
        if (!lucky.contains(at)) {
            game.tap(at);
        }
        // Waits of up to 200 ms are shorter than the pause between keys, so many taps fall inside
        // it.
        game.wait(Millis(child.between(0, 200)));
        ASSERT_THAT(game.state(), AnyOf(ScreenState::title, ScreenState::parentalGate));
    }
    EXPECT_THAT(game.links(), IsEmpty());
    EXPECT_THAT(game.mails(), IsEmpty());
}

/// A TV box, whose remote or controller names its keys, or gives their codes.
class GateOnTV : public testing::TestWithParam<std::string> {
protected:
    GateOnTV() {
        game.wait(5s);
        openGate(game, promoButton);
    }

    void press(const std::string& key) {
        const std::map<std::string, int> codes{{"up", 19},  {"down", 20}, {"left", 21},    {"right", 22},
                                               {"back", 4}, {"menu", 82}, {"buttonA", 96}, {"buttonB", 97}};
        // The name and the code are both handed over, whatever the device. A key that the table
        // lacks throws.
        game.press(key, codes.at(key));
    }

    char digitUnderHand() const {
        // The finger's tip lies up and to the left of the picture's centre: with the picture at
        // (223, 228.5) it points at (200, 200). A key counts when its centre is less than 3 from
        // the tip, and '?' means that there is none.
        const Point tip = game.find("cursorHand.png").centre() - Point{23, 28.5};
        for (const char digit : std::string_view("0123456789")) {
            if (distance(game.find(std::string(1, digit)).centre(), tip) < 3) {
                return digit;
            }
        }
        return '?';
    }

    GameHarness game{{.device = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(, GateOnTV, testing::Values("firetv", "appletv", "ouya"));

TEST_P(GateOnTV, TheHandWrapsRoundTheKeypad) {
    EXPECT_FALSE(game.shows("upfrontXButtonX.png"));
    std::string visited(1, digitUnderHand());
    // The keys lie in two rows, 1 2 3 4 5 above 6 7 8 9 0. From 1, left wraps to 5, up wraps to 0,
    // and right wraps to 6, with the hand staying in its row.
    for (const char* key : {"left", "up", "right", "left", "left", "down", "right", "right", "down", "up"}) {
        press(key);
        visited += digitUnderHand();
    }
    EXPECT_EQ(visited, "15060945161");
    EXPECT_EQ(enteredDigits(game), "");
}

TEST_P(GateOnTV, IsPassedWithKeysAlone) {
    for (const char digit : readGateCode(game)) {
        // Without this wait the next digit could fall into the pause after the last one and be
        // dropped.
        game.waitForInput();
        // Nine moves pass over all ten keys from any start: four to the right, one down, four more
        // to the right. From 1 that is 2 3 4 5, then 0, then 6 7 8 9.
        for (int steps = 1; steps < 10 && digitUnderHand() != digit; ++steps) {
            press(steps == 5 ? "down" : "right");
        }
        press("buttonA");
    }
    game.waitForInput();
    EXPECT_EQ(game.links().size(), 1U);
}

TEST_P(GateOnTV, IsLeftByItsBackKeys) {
    for (const std::string key : {"back", "buttonB", "menu"}) {
        EXPECT_EQ(digitUnderHand(), '1');
        // Moves the hand off its first key, so that the check for '1' in the next round shows that
        // a new gate starts the hand afresh.
        press("right");
        press(key);
        // The menu key leaves the gate on appletv alone; on the others the gate must stay.
        const bool leaves = key != "menu" || GetParam() == "appletv";
        EXPECT_EQ(game.state(), leaves ? ScreenState::title : ScreenState::parentalGate) << key;
        if (leaves) {
            openGate(game, promoButton);
        }
    }
}

using GateWithStick = GateOnTV;
// The same fixture under a second name, so that the stick's test runs on these two devices and not
// on firetv.
INSTANTIATE_TEST_SUITE_P(, GateWithStick, testing::Values("appletv", "ouya"));

TEST_P(GateWithStick, StepsOnceIn300MsAndNotAtAllOnceClosed) {
    // A push of 0.69 is too weak to move the hand, while the 0.7 below is enough.
    game.axis("x", 0.69);
    EXPECT_EQ(digitUnderHand(), '1');
    // The stick is held over for 54 steps, and the hand moves three times, from 1 by 2 and 3 to 4:
    // one move in 18 steps and not one in every step.
    for (int frame = 0; frame < 54; ++frame) {
        game.axis("leftX", 0.7);
        game.step();
    }
    EXPECT_EQ(digitUnderHand(), '4');
    // From 4 one move up wraps to 9 in the lower row.
    game.axis("y", -1);
    EXPECT_EQ(digitUnderHand(), '9');

    // The node is held here, so that its position can still be read after the gate has closed.
    const Node hand = game.find("cursorHand.png").node;
    const Point rest = hand->position();
    press("back"); // during the stick's pause
    game.waitForInput();
    // Neither the stick nor a key may move the hand of a gate that was left.
    game.axis("x", -1);
    press("left");
    EXPECT_EQ(hand->position(), rest);
}

} // namespace
} // namespace pemberlin
