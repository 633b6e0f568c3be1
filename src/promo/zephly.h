// The promotion kit. At start-up it fetches the promotion document and its files from the server, and falls
// back on the copy of an earlier start, or else on the one that ships with the game. Whatever the server
// sends, it keeps no more than a bounded number of files and bytes, and it never holds up the game for a file
// that it cannot keep.
#pragma once

#include "core/version.h"
#include "engine/scope.h"
#include "promo/keptFiles.h"
#include "promo/promoDocument.h"

#include <memory>

namespace pemberlin {

class Zephly {
public:
    /// Where there are no save files there is no documents folder either: only the shipped document is used.
    Zephly(Engine& engine, const Platform& platform, const BuildSettings& version, bool useSaveFiles);
    ~Zephly();
    Zephly(const Zephly&) = delete;
    Zephly& operator=(const Zephly&) = delete;

    /// Synchronises, once a run, and calls back when `settings` is settled: no sooner than `minTime` and no
    /// later than ten seconds from now. Without save files it calls back before it returns. The key "none"
    /// asks no server; neither does an empty one, which is a mistake and raises an alert.
    void init(std::string_view key, Callback callback, Millis minTime = 0ms);

    /// This store's section; nothing until the callback, and after it when no document could be loaded.
    const std::optional<PromoSettings>& settings() const { return accepted; }

    /// The option's picture on top of the stage, or an empty group when it cannot be loaded.
    Node getImage(const PromoOption& option) const;

    /// One of the options by their weightings; null when there is none.
    const PromoOption* selectWeightedOption(std::span<const PromoOption> options) const;

private:
    struct Document;
    enum class Phase { waiting, synchronising, complete };

    void requestSettings(std::string_view key);
    void synchFiles();
    void download(const PromoFile& file);
    void completeFileSynch(bool ok);
    void fallBack();

    /// Null when the text is no usable document.
    std::unique_ptr<Document> decode(std::string_view text) const;
    std::unique_ptr<Document> read(Folder folder, std::string_view file) const;

    /// Draws its test groups, caches it and takes its settings.
    void accept(Document& document);

    Engine& engine;
    const Platform& platform;
    const BuildSettings& version;
    bool useSaveFiles;

    Phase phase = Phase::waiting;
    Callback initializeCallback;
    Millis earliestCallback{};
    Timer timeOut;
    std::unique_ptr<Document> working; ///< the server's document, while its files are fetched
    std::size_t fileCursor = 0;
    std::optional<KeptFiles> keptFiles; ///< from the first download on
    std::optional<PromoSettings> accepted;
    Scope scope;
};

} // namespace pemberlin
