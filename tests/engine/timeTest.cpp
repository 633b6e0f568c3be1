// Timers, tweens, scopes and fades: when they happen, and what their callbacks may do.
#include "engine/framePacer.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

struct Timing : testing::Test, EngineHarness {
    Callback note(const std::string& word) {
        return [this, word] { log.push_back(word); };
    }

    Node box = engine().stage.newRect({10, 10});
    std::vector<std::string> log;
    // Declared last and so destroyed first, while the log and the box that its callbacks use still
    // exist.
    Scope scope{engine()};
};

TEST_F(Timing, AStepRunsTimersByDueTimeAndAgeThenTweensThenFrameListeners) {
    // Registered in nearly the reverse of the expected order, so that the log cannot come out
    // right by registration alone. All five fall due within one step.
    scope.everyFrame(note("frame"));
    scope.tween(box, 0ms).then(note("tween"));
    scope.after(10ms, note("late"));
    scope.after(5ms, note("older"));
    scope.after(5ms, note("younger"));
    step();
    EXPECT_THAT(log, ElementsAre("older", "younger", "late", "tween", "frame"));
}

TEST_F(Timing, TheShortestTimerWaitsForTheNextStep) {
    // The child is made during a step and has no time to wait, but must not run in that step;
    // otherwise a timer renewing itself at 0 ms would keep the step from ending.
    scope.after(0ms, [&] { scope.after(0ms, note("child")); });
    step();
    EXPECT_THAT(log, IsEmpty());
    step();
    EXPECT_THAT(log, ElementsAre("child"));
}

// A link of 25 ms is one and a half steps. If a link were counted from the step that ran the
// previous one, it would take two steps, and 400 links would last 13.3 s instead of 10 s. It has
// to be counted from when the previous one was due.
TEST_F(Timing, ChainsOfTimersSequencesAndTweensDoNotDrift) {
    constexpr int links = 400;
    std::array<int, 4> counts{};
    Callback timerLink = [&] { scope.after(25ms, [&] { ++counts[0], timerLink(); }); };
    Callback tweenLink = [&] { scope.tween(box, 25ms).then([&] { ++counts[1], tweenLink(); }); };
    timerLink();
    tweenLink();
    scope.every(25ms, [&] { ++counts[2]; });
    const Sequence storyboard = scope.sequence();
    for (int link = 0; link < links; ++link) {
        storyboard.after(25ms, [&] { ++counts[3]; });
    }

    // One step short of 10 s, at about 9983 ms, link 399 (due at 9975 ms) has run and link 400 has
    // not.
    wait(links * 25ms - stepLength);
    EXPECT_THAT(counts, testing::Each(links - 1));
    step();
    EXPECT_THAT(counts, testing::Each(links));
}

TEST_F(Timing, APausedTimerKeepsTheTimeItHasLeftAndRepeatsAreCounted) {
    const Timer timer = scope.every(500ms, note("tick"), 2);
    wait(200ms);
    timer.pause();
    wait(5s);
    timer.resume();
    // 200 ms had passed before the pause, so 300 ms are left, however long the pause was.
    wait(300ms - stepLength);
    EXPECT_THAT(log, IsEmpty());
    step();
    EXPECT_EQ(log.size(), 1);
    wait(5s);
    EXPECT_EQ(log.size(), 2);
    EXPECT_FALSE(timer.pending());
}

TEST_F(Timing, AReassignedHandleForgetsItsTimerWithoutCancellingIt) {
    Timer handle = scope.after(10ms, note("forgotten"));
    handle = scope.after(10ms, note("cancelled"));
    handle.cancel();
    step();
    EXPECT_THAT(log, ElementsAre("forgotten"));
}

TEST_F(Timing, ACallbackMayCancelItselfAndWhatIsDueInTheSameStep) {
    Timer self;
    Timer next;
    Listener frames;
    const Tween tween = scope.tween(box, 0ms).x(50).then(note("tween"));
    // Both timers fall due in the first step, and self runs first. It cancels next and the tween
    // just before their turn, so box->x stays 0, although a tween of 0 ms would have set it to 50.
    self = scope.every(1ms, [&] {
        self.cancel();
        next.cancel();
        tween.cancel();
        log.emplace_back("once");
    });
    next = scope.after(2ms, note("next"));
    frames = scope.everyFrame([&] {
        frames.cancel();
        log.emplace_back("frame");
    });
    wait(100ms);
    EXPECT_THAT(log, ElementsAre("once", "frame"));
    EXPECT_EQ(box->x, 0);
    EXPECT_EQ(live(), (LiveCounts{1, 0, 0, 0}));
}

TEST_F(Timing, AnyKindOfCallbackMayDestroyItsOwnScopeAndObject) {
    using Start = std::function<void(Scope&, const Node&, const Callback&)>;
    const std::array<Start, 5> starts{
        [](Scope& turn, const Node&, const Callback& end) { turn.every(1ms, end); },
        [](Scope& turn, const Node&, const Callback& end) {
            turn.sequence().after(1ms, end).after(1ms, end);
        },
        [](Scope& turn, const Node& item, const Callback& end) { turn.tween(item, 1ms).x(1).then(end); },
        [](Scope& turn, const Node&, const Callback& end) { turn.everyFrame(end); },
        [](Scope& turn, const Node& item, const Callback& end) {
            turn.onTouch(item, [end](const Touch&) { end(); });
        },
    };
    for (const Start& start : starts) {
        auto turn = std::make_unique<Scope>(engine());
        const Node item = engine().stage.newRect({10, 10}, {100, 100});
        // Forty characters exceed the small-string buffer of the common standard libraries, so the
        // word lies on the heap, where a memory checker can notice a read after the callback was
        // freed.
        const Callback end = [&, afterwards = note(std::string(40, 'x'))] {
            turn.reset();
            item->destroy();
            afterwards(); // the callback's own captures must still be there
        };
        start(*turn, item, end);
        // Whichever of the two runs first destroys the scope that holds both, hence one entry in
        // the log and not two.
        start(*turn, item, end);
        tap({100, 100});
        wait(100ms);
        EXPECT_EQ(std::exchange(log, {}).size(), 1);
        EXPECT_EQ(live(), (LiveCounts{1, 0, 0, 0}));
    }
}

TEST_F(Timing, CancelAllEndsGuardsAndLeavesTheScopeUsable) {
    const auto guarded = scope.guard(note("guarded"));
    // The analyzer loses the heap-held callable of a moved std::function; the leak checker sees none.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    scope.after(1ms, note("before"));
    scope.cancelAll();
    scope.after(1ms, note("after"));
    guarded();
    step();
    EXPECT_THAT(log, ElementsAre("after"));
}

TEST_F(Timing, ATweenReadsItsStartWhenItsDelayEndsAndIsLinearByDefault) {
    scope.tween(box, 1000ms).delay(500ms).x(200);
    wait(400ms);
    box->x = 100;
    wait(350ms);
    // At 750 ms the tween is a quarter through: 100 + 0.25 * (200 - 100) = 125. Had it read its
    // start when it was made, x would be 50.
    EXPECT_NEAR(box->x, 125, 1e-9);
    wait(750ms);
    EXPECT_EQ(box->x, 200);
}

TEST_F(Timing, OfTwoTweensOnOnePropertyBothRunAndTheLaterStartedWins) {
    // Made first but started second, when its delay ends at 100 ms. At 300 ms it writes -50 over
    // the 300 of the long tween, which runs on and has x to itself afterwards.
    scope.tween(box, 200ms).delay(100ms).x(-50).then(note("short"));
    scope.tween(box, 1000ms).x(1000).then(note("long"));
    wait(300ms);
    EXPECT_EQ(box->x, -50);
    wait(700ms);
    EXPECT_EQ(box->x, 1000);
    EXPECT_THAT(log, ElementsAre("short", "long"));
}

TEST_F(Timing, ATweenThatChangesNothingCompletesButOneWhoseObjectIsGoneDoesNot) {
    const Node group = engine().stage.newGroup();
    scope.tween(engine().stage.newRect(group, {1, 1}), 100ms).x(5).then(note("orphan"));
    scope.tween(box, 100ms).alpha(1).then(note("unchanged"));
    group->destroy();
    wait(100ms);
    EXPECT_THAT(log, ElementsAre("unchanged"));
}

TEST_F(Timing, AFadeLeavesTheSoundPlayingAndSettingAVolumeEndsIt) {
    Audio& audio = engine().audio;
    audio.play(audio.load("Audio/musicMenu.mp3"), 32, -1);
    audio.fade(32, 0, 1000ms);
    wait(250ms);
    EXPECT_NEAR(channels().at(32).volume, 0.75, 1e-9);
    wait(2min);
    EXPECT_EQ(channels().at(32).volume, 0);

    audio.fade(32, 1, 1000ms);
    wait(100ms);
    audio.setVolume(32, 0.5);
    // Long enough for the fade to have reached 1 if it were still running.
    wait(2s);
    EXPECT_EQ(channels().at(32).volume, 0.5);

    audio.stop(32);
    EXPECT_EQ(host().mixer.loadedSoundCount(), 0);
}

TEST(Easing, FollowsTheNamedCurves) {
    const std::vector<std::tuple<Ease, double, double>> quarterAndThreeQuarters{
        {Ease::inQuad, 0.0625, 0.5625},  {Ease::outQuad, 0.4375, 0.9375},  {Ease::inOutQuad, 0.125, 0.875},
        {Ease::inQuart, 0.0039, 0.3164}, {Ease::outQuart, 0.6836, 0.9961}, {Ease::inOutQuart, 0.0312, 0.9688},
        {Ease::inExpo, 0.0055, 0.1768},  {Ease::outExpo, 0.8232, 0.9945},  {Ease::inOutExpo, 0.0156, 0.9844},
    };
    for (const auto& [ease, early, late] : quarterAndThreeQuarters) {
        EXPECT_NEAR(eased(ease, 0.25), early, 1e-4);
        EXPECT_NEAR(eased(ease, 0.75), late, 1e-4);
        // The ends must be exact. A bare 2^(10(t - 1)) gives about 0.001 at 0, so the exponential
        // curves need their ends treated apart.
        EXPECT_EQ(eased(ease, 0), 0);
        EXPECT_EQ(eased(ease, 1), 1);
    }
}

TEST(FramePacer, MakesSixtyStepsASecondOnAnyDisplayAndForgetsLongPauses) {
    for (const int hertz : {24, 30, 60, 75, 144, 240}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) {
            steps += pacer.stepsFor(Millis(1000.0 / hertz));
        }
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
    FramePacer pacer;
    for (const Millis frame : {15.5ms, 17.8ms, 15.9ms, 17.4ms}) {
        // A step lasts about 16.7 ms and the first frame is shorter, yet it must get its step;
        // otherwise an uneven 60 Hz display would show no step in one frame and two in another.
        EXPECT_EQ(pacer.stepsFor(frame), 1);
    }
    // 200 ms would hold 12 steps, but the pacer gives 4, and 1 for an hour. Nothing is carried
    // over, since the next 1 ms gives none.
    EXPECT_EQ(pacer.stepsFor(200ms), 4);
    EXPECT_EQ(pacer.stepsFor(1h), 1);
    EXPECT_EQ(pacer.stepsFor(1ms), 0);
}

TEST(Chance, CoversItsWholeRangeAndShufflesAlikeWithinOneSecond) {
    EngineHarness harness;
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw) {
        ++counts[harness.engine().random.between(-1, 1)];
    }
    // 3000 draws over three values give about 1000 each with a standard deviation of about 26, so
    // a margin of 100 leaves room for chance.
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts,
                ElementsAre(testing::Pair(-1, aThird), testing::Pair(0, aThird), testing::Pair(1, aThird)));

    const auto shuffled = [&harness] {
        std::string letters = "abcdefghij";
        return harness.engine().randomizeTable(letters);
    };
    const std::string first = shuffled();
    EXPECT_TRUE(std::ranges::is_permutation(first, std::string("abcdefghij")));
    harness.wait(900ms);
    EXPECT_EQ(shuffled(), first);
    harness.wait(100ms);
    EXPECT_NE(shuffled(), first);
}

} // namespace
} // namespace pemberlin
