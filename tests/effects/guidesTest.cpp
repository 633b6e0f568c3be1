/*
 * Checks how the guide animals and the thought bubble move, look and tidy up after themselves.
 * ShownGuide sets up the bubble and one guide and waits until the guide has slid in, so a test
 * begins with it at rest. The test then asks for a mood, a look or the bubble, lets the harness's
 * time pass, and reads positions, visible pictures and counts of live things. The lengths of the
 * waits are part of what is checked: many stop just before or just after a change.
 */
#include "support/effectsHarness.h"

#include <array>

namespace pemberlin {
namespace {

/// A lesson's guide, which has just slid in.
class ShownGuide : public EffectsHarness {
public:
    // The guide has to be set up before it can be shown. The wait covers the slide, so the
    // positions that tests read first are those at rest.
    explicit ShownGuide(Character character = Character::cat, HarnessOptions options = {})
        : EffectsHarness(std::move(options)), guide(effects.guides[character]), name(nameOf(character)) {
        effects.thoughtBubble.initThoughtBubble();
        guide.setupGameCharacter();
        guide.showGameCharacter();
        wait(800ms);
    }

    bool hasEyesClosed() const { return shows(name + "EyesClosed*"); }
    bool showsUnderLids() const { return shows(name + "UnderLids*"); }
    // Measured inside the figure, so a lean of the whole guide does not change it.
    double pupilsX() const { return find(name + "EyesPupils*").node->x; }
    DisplayObject& figure() const { return *guide.group(); }

    CharacterController& guide;
    std::string name;
};

TEST(Guides, EachSlidesToItsPlaceAndComesBackToItAfterEveryMood) {
    struct Case {
        Character character;
        std::string device;
        Point place;
        double scale;
    };
    const auto cases = std::to_array<Case>({
        {Character::cat, "tablet", {120, 440}, 0.725},
        {Character::cat, "phone960", {118, 430}, 0.7},
        {Character::penguin, "phone960", {120, 430}, 0.72},
        {Character::shark, "tablet", {118, 432}, 0.7},
        {Character::penguin, "phone", {70, 450}, 0.87},
    });
    for (const auto& [character, device, place, scale] : cases) {
        ShownGuide shown(character, {.device = device});
        SCOPED_TRACE(shown.name + " on " + device);
        EXPECT_TRUE(isNear(shown.figure().position(), place));
        // The mood happy comes three times in a row, so that a small error left behind by one
        // would add up and show.
        for (const Mood mood : {Mood::wiggle, Mood::surprised, Mood::happy, Mood::happy, Mood::happy}) {
            shown.guide.changeGameCharFace(mood);
            shown.wait(1700ms);
            EXPECT_TRUE(isNear(shown.figure().position(), place, 0.1));
            EXPECT_NEAR(shown.figure().xScale, scale, 0.001);
            EXPECT_EQ(shown.figure().rotation, 0);
        }
        EXPECT_THAT(shown.missing(), IsEmpty());
    }
}

TEST(Guides, SurpriseLeansBackAndBlinksToTheRightWithEachAnimalsOwnLids) {
    for (const Character character : allCharacters) {
        ShownGuide shown(character);
        const Point normal = shown.figure().position();
        const double straight = shown.pupilsX();
        // The shark is the odd one out: its under lids show only while it is surprised, and those
        // of the others only while it is not.
        EXPECT_EQ(shown.showsUnderLids(), character != Character::shark);

        shown.guide.changeGameCharFace(Mood::surprised);
        EXPECT_TRUE(shown.hasEyesClosed());
        shown.wait(400ms);
        EXPECT_TRUE(isNear(shown.figure().position(), normal + Point{-10, 10}, 0.1));
        // The figure as a whole has moved 10 to the left, yet the pupils are 14 further right
        // within it.
        EXPECT_EQ(shown.pupilsX(), straight + 14);
        EXPECT_EQ(shown.showsUnderLids(), character == Character::shark);

        // Asked again, it stays as it is for another 900 ms.
        shown.guide.changeGameCharFace(Mood::surprised);
        EXPECT_FALSE(shown.hasEyesClosed());
        // After 850 ms the guide still leans, and 100 ms later the 900 ms are over and its usual
        // lids are back.
        shown.wait(850ms);
        EXPECT_EQ(shown.figure().rotation, -2);
        shown.wait(100ms);
        EXPECT_EQ(shown.showsUnderLids(), character != Character::shark);
    }
}

TEST(Guides, AHopRisesThroughTheFloorAndLandsOnIt) {
    ShownGuide shown(Character::cat, {.device = "phone"});
    shown.guide.changeGameCharFace(Mood::wiggle);
    shown.wait(4 * stepLength);
    // y grows downwards, so the fall from 434 to 417 is a rise.
    EXPECT_NEAR(shown.figure().y, 434, 0.01);
    shown.wait(8 * stepLength);
    EXPECT_NEAR(shown.figure().y, 417, 1);
    // Twelve steps have passed already. The loop checks each one up to the 53rd, as a single look
    // at the end would miss a dip or an opened eye on the way.
    for (int step = 12; step < 53; ++step) {
        shown.step();
        EXPECT_LT(shown.figure().y, 440);
        EXPECT_TRUE(shown.hasEyesClosed());
    }
}

TEST(Guides, HappinessHoldsABlinkAndTheBlinkingGoesOnAfterIt) {
    ShownGuide shown;
    // The first blink of its own accord comes between 1950 and 2050 ms after the wait in the
    // constructor.
    shown.wait(1950ms);
    EXPECT_FALSE(shown.hasEyesClosed());
    shown.wait(100ms);
    EXPECT_TRUE(shown.hasEyesClosed());

    shown.guide.changeGameCharFace(Mood::happy);
    shown.wait(500ms);
    // The second call starts the hold anew: the eyes are still closed 850 ms after it, which is
    // 1350 ms after the first, and open 100 ms later.
    shown.guide.changeGameCharFace(Mood::happy);
    shown.wait(850ms);
    EXPECT_TRUE(shown.hasEyesClosed());
    shown.wait(100ms);
    for (int blinks = 0; blinks < 3; ++blinks) {
        EXPECT_FALSE(shown.hasEyesClosed());
        ASSERT_TRUE(shown.waitUntil([&] { return shown.hasEyesClosed(); }, 10300ms));
        // Lets the blink end, so that the next round starts with open eyes and waits for a new
        // one.
        shown.wait(250ms);
    }
}

TEST(Guides, AGuideThatLooksTheWayAskedDoesNotBlink) {
    ShownGuide shown;
    shown.guide.blinkGameCharEyes(Look::straight);
    EXPECT_FALSE(shown.hasEyesClosed());
    shown.guide.blinkGameCharEyes();
    EXPECT_TRUE(shown.hasEyesClosed());
}

TEST(Guides, HidingRemovingAndSettingUpAgainLeaveNothingBehind) {
    // Counted on a harness without bubble or guide, as the state that removing must lead back to.
    const LiveCounts empty = EffectsHarness().live();
    ShownGuide shown;
    const int objects = shown.live().objects;
    shown.guide.changeGameCharFace(Mood::happy);
    shown.effects.guides.hideAll();
    shown.wait(100ms);
    EXPECT_FALSE(shown.shows("catBodyV2.png"));
    // Hiding keeps the objects for the next showing, but everything else that is counted must have
    // stopped, even in the middle of a mood.
    EXPECT_EQ(shown.live(), (LiveCounts{objects, 0, 0, 0}));

    shown.guide.showGameCharacter();
    shown.wait(1s);
    shown.guide.setupGameCharacter();
    // A second setup replaces the guide: were the old one kept, there would be more objects than
    // before.
    EXPECT_EQ(shown.live(), (LiveCounts{objects, 0, 0, 0}));

    shown.guide.changeGameCharFace(Mood::surprised);
    shown.effects.thoughtBubble.thoughtBubbleScalePopIn();
    shown.guide.removeGameCharacter();
    // Both calls on a removed guide must do nothing, or the counts would differ from the empty
    // ones. The bubble, caught while popping in, must be gone too.
    shown.guide.changeGameCharFace(Mood::happy);
    shown.guide.blinkGameCharEyes();
    EXPECT_EQ(shown.live(), empty);
}

TEST(ThoughtBubble, PopsInSmallestFirstAboveTheGuideAndOutAgain) {
    ShownGuide shown(Character::shark, {.device = "phone"});
    ThoughtBubble& bubble = shown.effects.thoughtBubble;
    EXPECT_FALSE(shown.shows("thought*"));

    bubble.thoughtBubbleScalePopIn();
    // At 50 ms only the smallest bubble is out, and the cloud has followed by 230 ms.
    shown.wait(50ms);
    EXPECT_TRUE(shown.shows("thoughtBubble1.png"));
    EXPECT_FALSE(shown.shows("thoughtCloud.png"));
    shown.wait(180ms);
    const Shown cloud = shown.find("thoughtCloud.png");
    EXPECT_TRUE(isNear(cloud.centre(), {80, 71}, 1));
    EXPECT_NEAR(cloud.node->xScale, 0.8, 0.001);
    EXPECT_EQ(shown.scene().back().image, "Images/UI/thoughtBubble1.png");

    // A change of mind drops the steps that are still to come.
    bubble.thoughtBubbleScalePopOut();
    shown.wait(300ms);
    bubble.thoughtBubbleScalePopIn();
    shown.wait(30ms);
    bubble.thoughtBubbleScalePopOut();
    // Longer than the 230 ms in which the cloud came before, so a step left over from the
    // interrupted pop-in would show by now.
    shown.wait(300ms);
    EXPECT_FALSE(shown.shows("thought*"));
}

} // namespace
} // namespace pemberlin
