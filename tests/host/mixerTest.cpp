// What comes out of the real mixer, sample by sample.
#include "host/audio/streamingMixer.h"
#include "host/resourceFolder.h"
#include "support/testing.h"

#include <filesystem>

namespace pemberlin {
namespace {

using Samples = std::vector<StereoSample>;

/// At most a minute of it.
Samples samplesOf(const std::string& path, int loops) {
    Samples samples(std::size_t{60} * sampleRate);
    // The read fills the buffer before resize cuts it to what came. The limit is needed for loops
    // of -1, which repeat without end.
    samples.resize(SoundStream(loadClip(findResourceFolder() + "/" + path), loops).read(samples));
    return samples;
}

struct Mixing : testing::Test {
    Samples listen(std::size_t count) {
        Samples heard(count);
        mixer.mix(heard);
        return heard;
    }

    // The order matters: storage is given the folder's path and the mixer is given storage, so
    // each must exist before the next.
    TemporaryFolder documents;
    FolderStorage storage{findResourceFolder(), documents.path(), Durability::cached};
    std::vector<std::string> missing;
    StreamingMixer mixer{storage, [this](std::string_view path) { missing.emplace_back(path); }};
};

TEST_F(Mixing, EverySoundDecodesToTheLengthThatItsHeaderTells) {
    Samples buffer(sampleRate);
    for (const auto& file : std::filesystem::directory_iterator(findResourceFolder() + "/Audio")) {
        const auto clip = loadClip(file.path());
        ASSERT_TRUE(clip) << file;
        SoundStream stream(clip, 0);
        double count = 0;
        while (const std::size_t got = stream.read(buffer)) {
            count += static_cast<double>(got);
        }
        // Half a sample allows for rounding in the length, not for a lost sample.
        EXPECT_NEAR(count, clip->length / 1s * sampleRate, 0.5) << file;
    }
}

TEST_F(Mixing, ARepeatFollowsWithoutAGap) {
    for (const char* path : {"Audio/one.mp3", "Audio/drumroll.wav"}) {
        const Samples once = samplesOf(path, 0);
        Samples twice = once;
        twice.insert(twice.end(), once.begin(), once.end());
        EXPECT_TRUE(samplesOf(path, 1) == twice) << path;
        EXPECT_EQ(samplesOf(path, -1).size(), 60 * sampleRate);
    }
}

TEST_F(Mixing, TheSoundsOfAStepStartOnTheSameSampleAndOutliveTheirHandles) {
    const SoundId one = mixer.load("Audio/one.mp3").value();
    for (const int channel : {1, 32}) {
        mixer.play(channel, one, 0);
        mixer.setVolume(channel, 0.5);
        // Nothing sounds before the commit, so the samples heard between the two plays must not
        // shift the channels against each other.
        EXPECT_TRUE(listen(4000) == Samples(4000));
    }
    mixer.release(one);
    mixer.commit();
    const Samples whole = samplesOf("Audio/one.mp3", 0);
    // Two channels at half volume add up to the whole sound only if they start on the same sample
    // and the release has not taken the waiting sound away.
    EXPECT_TRUE(listen(whole.size()) == whole);
    EXPECT_TRUE(listen(100) == Samples(100));
}

TEST_F(Mixing, ASoundThatIsCutOffDiesAwayWithoutAClick) {
    const Samples roll = samplesOf("Audio/drumroll.wav", 0);
    mixer.play(5, mixer.load("Audio/drumroll.wav").value(), -1);
    mixer.commit();
    listen(1000);
    EXPECT_TRUE(mixer.isPlaying(5));

    mixer.stop(5);
    mixer.commit();
    EXPECT_FALSE(mixer.isPlaying(5));
    const Samples tail = listen(1000);
    EXPECT_NEAR(tail.front().left, roll[1000].left, 33);
    // The fade goes on from sample 1000 of the roll and lasts 1000 samples, so halfway through,
    // sample 1499 has half its strength.
    EXPECT_NEAR(tail[499].left, roll[1499].left / 2.0, 1);
    EXPECT_EQ(tail.back().left, 0);
    EXPECT_TRUE(listen(1000) == Samples(1000));
}

TEST_F(Mixing, AFileThatIsNoSoundIsMissingAndAnEmptyLoopDoesNotHang) {
    // The second load is tried only because the first fails, and the list below shows that both
    // were reported.
    EXPECT_FALSE(mixer.load("Audio/none.mp3") || mixer.load("Images/icon.png"));
    EXPECT_THAT(missing, ElementsAre("Audio/none.mp3", "Images/icon.png"));

    storage.write("cut.mp3", storage.read(Folder::resources, "Audio/one.mp3")->substr(0, 300));
    Samples buffer(100);
    // The first 300 bytes give no samples, and repeating nothing would never fill the buffer, so
    // the read has to give up and return 0.
    EXPECT_EQ(SoundStream(loadClip(documents.path() + "/cut.mp3"), -1).read(buffer), 0);
}

} // namespace
} // namespace pemberlin
