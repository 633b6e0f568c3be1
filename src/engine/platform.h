// Everything the game needs from the machine it runs on. The host implements these interfaces twice: on real
// devices, and headless for tests and tools. Nothing here throws, and nothing blocks for long.
#pragma once

#include "engine/geometry.h"
#include "engine/hitMask.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pemberlin {

class Stage;

/// Base of the interfaces below: used by reference, never copied.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

enum class Folder {
    resources, ///< ships with the game, read-only
    documents, ///< the user's own
};

/// The facts about the device, fixed for the run.
struct Device {
    /// Pixels that a notch, a curved corner or a system bar covers, at each side of the landscape screen.
    struct Insets {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    std::string model{};
    std::string platformName{};
    std::string platformVersion{};
    int pixelWidth = 768;   ///< in portrait terms: the short side
    int pixelHeight = 1024; ///< in portrait terms: the long side
    Insets unsafe{};
    bool isSimulator = false;
};

/// Files. A path that would lead out of its folder is treated as one that does not exist.
class Storage : public Service {
public:
    virtual bool exists(Folder folder, std::string_view path) const = 0;
    virtual std::optional<std::string> read(Folder folder, std::string_view path) const = 0;

    /// Replaces a file of the documents folder all at once and durably: whatever happens, a reader finds
    /// the old content or the new, whole. False, with the old content untouched, when it could not be done.
    /// A host whose storage commits later answers from what it can tell at once; should the commit fail, the
    /// old content stays, and the host tells the player in its own way.
    virtual bool write(std::string_view name, std::string_view content) = 0;

    /// Renames a file of the documents folder.
    virtual bool rename(std::string_view from, std::string_view to) = 0;

    /// The cloud key-value store, with the same promises as `read` and `write`.
    virtual std::optional<std::string> cloudValue(std::string_view key) const = 0;
    virtual bool setCloudValue(std::string_view key, std::string_view value) = 0;
};

enum class PictureId : std::uint32_t {};

/// Pictures and fonts. Drawing itself is the host's business: it reads `Stage::drawList`.
class Graphics : public Service {
public:
    /// Makes a picture file ready to be drawn, from its variant with `suffix` before the extension when there
    /// is one. Nothing when the file is missing, is no picture or is unreasonably large.
    virtual std::optional<PictureId> loadPicture(Folder folder, std::string_view path,
                                                 std::string_view suffix) = 0;

    /// Where a loaded picture shows, known as soon as `loadPicture` has returned, or else once the host has
    /// had the stage review its masks. Nothing when it shows all over its box, or when the host cannot tell:
    /// then the whole box takes touches.
    virtual std::optional<HitMask> hitMask(PictureId picture) const = 0;

    /// A picture of all that the screen shows now, at its full resolution.
    virtual std::optional<PictureId> captureScreen(const Stage& stage) = 0;

    /// Writes a capture as a PNG file of the documents folder, and forgets it.
    virtual void saveCapture(PictureId capture, std::string_view name) = 0;

    /// Measures in stage units, the same on every screen. A font is named by its file or by its family.
    virtual double textWidth(std::string_view font, double size, std::string_view line) = 0;
    virtual double lineHeight(std::string_view font, double size) = 0;
};

enum class SoundId : std::uint32_t {};

/// Plays sounds on channels numbered from 1 to `channelCount`, one sound a channel.
class Mixer : public Service {
public:
    static constexpr int channelCount = 32;

    /// Loads a sound of the resource folder; nothing when it is missing or no sound.
    virtual std::optional<SoundId> load(std::string_view path) = 0;
    virtual void release(SoundId sound) = 0;

    /// Replaces what the channel plays. `loops` counts repeats; -1 repeats until stopped.
    virtual void play(int channel, SoundId sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    virtual bool isPlaying(int channel) const = 0;

    /// Ends a step: all that was asked since the last call becomes audible on the same sample.
    virtual void commit() = 0;
};

struct HttpResponse {
    bool isError = true; ///< no whole answer arrived: no connection, an untrusted peer, cut off or too large
    int status = 0;
    std::string body{};
};

/// HTTPS requests that never block. The server's certificate is verified. A redirect is followed only within
/// the URL's own origin (https, the same host and port), and no further than a few times; one that leads
/// anywhere else is an error, and the other place is not asked. A host that cannot see where a redirect
/// leads before it is followed follows none.
class Network : public Service {
public:
    /// `answered` is called exactly once, from a later `poll`.
    virtual void get(const std::string& url, std::size_t maxBytes,
                     std::function<void(const HttpResponse&)> answered) = 0;

    /// Moves open requests on. The engine calls it every step.
    virtual void poll() = 0;
};

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

/// The operating system around the game.
class System : public Service {
public:
    /// The wall clock in Unix time.
    virtual std::int64_t clockSeconds() const = 0;

    /// Shows a message without holding up the game.
    virtual void showAlert(std::string_view title, std::string_view message, std::string_view button) = 0;

    /// Opens a web or store link outside the game; any other kind of link is ignored.
    virtual void openURL(std::string_view url) = 0;
    virtual void composeMail(const Mail& mail) = 0;

    /// With the idle timer off the screen never dims or locks.
    virtual void setIdleTimer(bool enabled) = 0;

    /// A line for the developers' console.
    virtual void print(std::string_view line) = 0;
};

/// What a host hands to the game. It outlives the game.
struct Platform {
    Device device;
    Storage& storage;
    Graphics& graphics;
    Mixer& mixer;
    Network& network;
    System& system;
};

} // namespace pemberlin
