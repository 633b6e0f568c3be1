// The sound banks, the channel plan and the parents' switches.
#include "core/speaker.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

// Loads both parts of the banks and switches both kinds on, so a test changes only the switches it
// is about.
struct Sounds : testing::Test, EngineHarness {
    Sounds() {
        banks.loadMainSoundsPart1(engine().audio);
        banks.loadMainSoundsPart2(engine().audio);
        record.enableMusic = record.enableSounds = true;
    }

    SoundBanks banks;
    SavedData record;
    // Declared after banks and record, which it is built from. The tests change record later, and
    // the speaker goes by the switches as they are at each call.
    Speaker speaker{engine().audio, engine().random, banks, record};
};

TEST_F(Sounds, EveryFileOfTheBanksIsThere) {
    EXPECT_THAT(missing(), IsEmpty());
    EXPECT_GT(host().mixer.loadedSoundCount(), 250);
}

TEST_F(Sounds, ASwitchedOffKindPlaysSilentlyUnlessBothAreOff) {
    struct Case {
        std::optional<bool> music;
        std::optional<bool> sounds;
        std::vector<double> volumes; ///< of the music and the sound
    };
    // An absent switch follows the other one: with the other on, both kinds are heard, and with
    // the other off or absent too, nothing starts at all.
    const std::vector<Case> cases{
        {true, true, {1, 1}}, {false, true, {0, 1}}, {true, false, {1, 0}}, {{}, true, {1, 1}},
        {true, {}, {1, 1}},   {false, false, {}},    {{}, false, {}},       {{}, {}, {}},
    };
    for (const Case& each : cases) {
        record.enableMusic = each.music;
        record.enableSounds = each.sounds;
        // Drops the starts of the case before, so that sounds() lists those of this case alone.
        forgetEvents();
        speaker.playMusic(banks.introMenuSound, sAudio.mMenu);
        speaker.playClick();
        std::vector<double> volumes;
        std::ranges::transform(sounds(), std::back_inserter(volumes), &SoundStarted::volume);
        EXPECT_EQ(volumes, each.volumes) << "case " << &each - cases.data();
    }
    EXPECT_TRUE(channels().contains(1)) << "with both off, nothing is stopped either";
}

TEST_F(Sounds, TheFourthWordCutsOffTheFirstAndAnUnknownKeyOnlyCutsOff) {
    for (int number = 1; number <= 4; ++number) {
        speaker.sayNumber(number);
    }
    speaker.playVoice("letsDoIt");
    const auto says = [](const char* file) { return testing::Field(&BusyChannel::sound, file); };
    // The fourth word has taken channel 10 from the first. The unknown key has cut off the second
    // word on channel 11 and put nothing there, so 10 and 12 remain.
    EXPECT_THAT(channels(), ElementsAre(testing::Pair(10, says("Audio/four.mp3")),
                                        testing::Pair(12, says("Audio/threeX.mp3"))));
    wait(2s);
    EXPECT_THAT(channels(), IsEmpty());
}

TEST_F(Sounds, NoCrossFadeRaisesMusicThatIsSwitchedOff) {
    record.enableMusic = false;
    speaker.startMenuMusic();
    speaker.crossFadeToToyBoxMusic();
    wait(1s);
    // Reading with at() also requires that both pieces are playing, only without volume.
    EXPECT_EQ(channels().at(1).volume + channels().at(2).volume, 0);
}

} // namespace
} // namespace pemberlin
