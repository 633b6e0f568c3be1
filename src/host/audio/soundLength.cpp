/*
 * Works out a sound's playing time from a few header fields. `lengthOf` picks the format by the
 * first bytes: a WAV's chunks are walked until its data is found, while an MP3 is judged by its
 * first frame, after any ID3 tag. `File` and `Bytes` offer the same `size` and `read`, so one set
 * of templates serves both.
 */
#include "host/audio/soundLength.h"

#include "host/file.h"

#include <algorithm>
#include <array>

namespace pemberlin {
namespace {

constexpr std::size_t headerSize = 256;

/// The bytes of a sound already in memory, read as a file is.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes(bytes) {}

    std::size_t size() const { return bytes.size(); }
    std::string read(std::size_t offset, std::size_t count) const {
        // `substr` throws when it starts beyond the end; the limit makes such a read empty
        // instead.
        return std::string(bytes.substr(std::min(offset, bytes.size()), count));
    }

private:
    std::string_view bytes;
};

Millis timeFor(std::size_t amount, std::size_t perSecond) {
    return Millis(1000.0 * static_cast<double>(amount) / static_cast<double>(perSecond));
}

template <typename Source> std::optional<Millis> wavLength(const Source& file) {
    const std::size_t fileSize = file.size();
    std::size_t bytesPerSecond = 0;
    // The first 12 bytes are "RIFF", a size and "WAVE"; each chunk then has a name and a size of 4
    // bytes each.
    for (std::size_t offset = 12; offset + 8 <= fileSize;) {
        // 20 bytes reach just to the end of the format chunk's byte rate.
        const std::string chunk = file.read(offset, 20);
        const std::size_t size = littleEndian(chunk, 4, 4);
        if (chunk.starts_with("fmt ")) {
            bytesPerSecond = littleEndian(chunk, 16, 4);
        } else if (chunk.starts_with("data") && bytesPerSecond > 0) {
            // A header may claim more data than the file holds, so what is really there sets the
            // limit.
            return timeFor(std::min(size, fileSize - offset - 8), bytesPerSecond);
        }
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        offset += 8 + size + size % 2;
    }
    return std::nullopt;
}

/// The samples that the encoder counted into the first frame, less the silence that it added at both ends.
std::optional<std::size_t> countedSamples(std::string_view frame, std::size_t samplesPerFrame) {
    // `npos` is the largest value, so the minimum is whichever tag was found.
    const std::size_t tag = std::min(frame.find("Xing"), frame.find("Info"));
    const std::size_t flags = tag == std::string_view::npos ? 0 : bigEndian(frame, tag + 4, 4);
    if ((flags & 1U) == 0) {
        return std::nullopt;
    }
    const std::size_t samples = bigEndian(frame, tag + 8, 4) * samplesPerFrame;
    constexpr std::size_t allFields = 0xf;
    constexpr std::size_t silenceOffset = 141;
    // Two numbers of 12 bits, the silence at the start and at the end. 0x2403c0 means 576 + 960 =
    // 1536 samples, so 100 frames of 1152 leave 113664. The offset holds only when all optional
    // fields are there.
    const std::size_t silence = flags == allFields ? bigEndian(frame, tag + silenceOffset, 3) : 0;
    return samples - std::min(samples, (silence >> 12U) + (silence & 0xfffU));
}

std::optional<Millis> mp3Length(std::string_view frame, std::size_t streamSize) {
    constexpr std::array<std::size_t, 4> sampleRates{44100, 48000, 32000, 0};
    // Indexed by the header's version bits; 0 marks the reserved one.
    constexpr std::array<std::size_t, 4> rateDivisors{4, 0, 2, 1};
    constexpr std::array<std::array<std::size_t, 16>, 2> kilobits{{
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    }};

    const std::size_t header = bigEndian(frame, 0, 4);
    // Eleven set bits begin a frame, and the layer bits must be 01.
    const bool isLayer3 = (header & 0xffe60000U) == 0xffe20000U;
    const std::size_t divisor = rateDivisors.at(header >> 19U & 3U);
    const bool isMpeg1 = divisor == 1;
    const std::size_t sampleRate = sampleRates.at(header >> 10U & 3U);
    const std::size_t bitRate = 1000 * kilobits.at(isMpeg1 ? 1 : 0).at(header >> 12U & 15U);
    if (!isLayer3 || divisor == 0 || sampleRate == 0 || bitRate == 0) {
        return std::nullopt;
    }
    if (const auto samples = countedSamples(frame, isMpeg1 ? 1152 : 576)) {
        return timeFor(*samples, sampleRate / divisor);
    }
    // Without a count, the first frame's bit rate stands for the whole stream: 16000 bytes at 128
    // kbit/s last 1000 ms.
    return timeFor(8 * streamSize, bitRate);
}

std::size_t id3TagSize(std::string_view header) {
    std::size_t size = 0;
    for (std::size_t i = 6; i < 10; ++i) {
        // Each size byte carries 7 bits: 0, 0, 2, 1 give 257, and with the tag's header 267.
        size = size << 7U | bigEndian(header, i, 1);
    }
    return 10 + size;
}

/// `Source` is a `File` or `Bytes`.
template <typename Source> std::optional<Millis> lengthOf(const Source& file) {
    const std::string header = file.read(0, headerSize);
    if (header.starts_with("RIFF")) {
        return wavLength(file);
    }
    if (header.starts_with("ID3")) {
        const std::size_t start = id3TagSize(header);
        return mp3Length(file.read(start, headerSize), file.size() - start);
    }
    return mp3Length(header, file.size());
}

} // namespace

std::optional<Millis> soundLength(const std::string& path) {
    return lengthOf(File(path));
}

std::optional<Millis> soundLengthOf(std::string_view bytes) {
    return lengthOf(Bytes(bytes));
}

} // namespace pemberlin
