/*
 * Settles which promotion settings this run uses. init starts one synchronisation: the document is
 * requested, then its absent files are downloaded one after another, each answer leading to the
 * next. Every way out, whether success, failure or time-out, goes through completeFileSynch, which
 * acts only once, accepts the server's document or falls back, and then calls back.
 */
#include "promo/zephly.h"

#include "core/json.h"
#include "engine/engine.h"
#include "engine/links.h"
#include "promo/wholePicture.h"

namespace pemberlin {
namespace {

constexpr std::string_view cacheFile = "zephlySettings.txt";
constexpr std::string_view defaultsFile = "zephlyDefaults.txt";

/// For the document and all its files together.
constexpr Millis longestSynchronisation = 10s;

// In bytes: 1 MiB for the document and, below, 8 MiB for one file, which download lowers further
// when less room is left.
constexpr std::size_t largestDocument = std::size_t{1} << 20;
constexpr std::size_t largestFile = std::size_t{8} << 20;

} // namespace

// Both members come from the same text. The settings are taken out before the test groups are
// drawn, so the draw changes only `json`.
struct Zephly::Document {
    Json json; ///< all of it, since the cache keeps the other stores' sections too
    PromoSettings settings;
};

Zephly::Zephly(Engine& engine, const Platform& platform, const BuildSettings& version, bool useSaveFiles)
    : engine(engine), platform(platform), version(version), useSaveFiles(useSaveFiles), scope(engine) {}

// Defined here because the unique_ptr to Document needs the complete type in order to delete it.
Zephly::~Zephly() = default;

void Zephly::init(std::string_view key, Callback callback, Millis minTime) {
    if (!useSaveFiles) {
        fallBack();
        callback();
        return;
    }
    if (phase != Phase::waiting) {
        return;
    }
    phase = Phase::synchronising;
    initializeCallback = std::move(callback);
    earliestCallback = engine.now() + minTime;
    timeOut = scope.after(longestSynchronisation, [this] { completeFileSynch(false); });

    if (key.empty()) {
        platform.system.showAlert("WARNING", "No Key Set for Zephly!", "OK");
    }
    // The phase is already synchronising here, so completeFileSynch takes effect at once and
    // cancels the timer set above.
    if (key.empty() || key == "none") {
        completeFileSynch(false);
    } else {
        requestSettings(key);
    }
}

Node Zephly::getImage(const PromoOption& option) const {
    Stage& stage = engine.stage;
    const Picture& picture = option.path == PromoOption::downloaded
                                 ? stage.picture(option.fileName, Folder::documents)
                                 : stage.picture(option.path + option.fileName);
    // The empty group lets a caller move, scale and fade the result without first asking whether
    // the picture loaded.
    return picture.id ? stage.newImage(stage.root(), picture, option.size) : stage.newGroup();
}

const PromoOption* Zephly::selectWeightedOption(std::span<const PromoOption> options) const {
    // A sole option wins whatever its weighting, with no reseeding and no draw.
    if (options.size() == 1) {
        return &options.front();
    }
    engine.reseed();
    return optionAt(options, engine.random.real());
}

void Zephly::requestSettings(std::string_view key) {
    const auto answered = [this](const HttpResponse& response) {
        // The status does not matter: an error page is no usable document.
        working = response.isError ? nullptr : decode(response.body);
        if (working) {
            synchFiles();
        } else {
            completeFileSynch(false);
        }
    };
    platform.network.get(version.promoHost + "/zy/settings/" + percentEncoded(key) + ".js", largestDocument,
                         scope.guard(answered));
}

void Zephly::synchFiles() {
    // This test must come before `working` is used: after a time-out the pointer has been reset,
    // while a late download still leads here.
    if (phase != Phase::synchronising) {
        return;
    }
    const std::vector<PromoFile>& files = working->settings.files;
    while (fileCursor < files.size()) {
        // The cursor moves on before the download starts, so the next call resumes with the file
        // after this one.
        const PromoFile& file = files[fileCursor++];
        if (file.isFor(engine.stage.viewport().imageSuffix()) &&
            !platform.storage.exists(Folder::documents, file.fileName)) {
            download(file);
            return;
        }
    }
    completeFileSynch(true);
}

// `file` refers into the working document, which a time-out destroys. The answer's handler
// therefore holds its own copy, and may hold a reference to `keptFiles` because that is created
// once and then stays.
void Zephly::download(const PromoFile& file) {
    KeptFiles& kept = keptFiles ? *keptFiles : keptFiles.emplace(platform.storage);
    // With 3 MiB of room left, the answer may have 3 MiB, not 8.
    const std::size_t room = std::min(largestFile, kept.room());
    if (room == 0) {
        completeFileSynch(false); // what the server asks for is more than any promotion needs
        return;
    }
    // A file that is present counts as good for ever, so it gets its name only once it has arrived whole.
    // One that arrives after the time-out is still kept, for the next start. Whatever is not kept ends the
    // synchronisation at once: waiting would only hold up the game.
    const auto answered = [this, &kept, file](const HttpResponse& response) {
        // keep comes last, so nothing is stored until the other tests have passed. Unlike for the
        // document, the status counts here: an error page could pass for a file that is not a
        // picture.
        const bool isKept = !response.isError && response.status == 200 &&
                            (!file.isPicture() || isWholePicture(response.body)) &&
                            kept.keep(file.fileName, response.body);
        if (isKept) {
            scope.after(1ms, [this] { synchFiles(); });
        } else {
            completeFileSynch(false);
        }
    };
    platform.network.get(version.promoHost + "/zy/files/" + percentEncoded(file.fileName), room,
                         scope.guard(answered));
}

void Zephly::completeFileSynch(bool ok) {
    if (phase != Phase::synchronising) {
        return;
    }
    phase = Phase::complete;
    timeOut.cancel();
    if (ok) {
        // `ok` comes only from synchFiles, which has just used `working`, so it is not null. It
        // must be accepted before the reset below.
        accept(*working);
    } else {
        fallBack();
    }
    working.reset();

    if (engine.now() > earliestCallback) {
        initializeCallback();
    } else {
        // With a minimum of 3 s and a synchronisation that took 1 s, the callback waits 2 s more.
        scope.after(earliestCallback - engine.now(), initializeCallback);
    }
}

void Zephly::fallBack() {
    // A cached document had its test groups drawn before it was written, so it is taken as it is.
    // The shipped one still needs accept, which also caches it for the next start. If neither can
    // be used, `accepted` stays empty.
    if (const auto cached = useSaveFiles ? read(Folder::documents, cacheFile) : nullptr) {
        accepted = cached->settings;
    } else if (const auto shipped = read(Folder::resources, defaultsFile)) {
        accept(*shipped);
    }
}

std::unique_ptr<Zephly::Document> Zephly::decode(std::string_view text) const {
    std::optional<Json> json = decodeObject(text);
    if (!json) {
        return nullptr;
    }
    std::optional<PromoSettings> section = settingsOf(*json, version.appStore);
    if (!section) {
        return nullptr;
    }
    return std::make_unique<Document>(Document{std::move(*json), std::move(*section)});
}

std::unique_ptr<Zephly::Document> Zephly::read(Folder folder, std::string_view file) const {
    return decode(platform.storage.read(folder, file).value_or(""));
}

void Zephly::accept(Document& document) {
    // Drawn before the write, so that the cache holds the numbers and not the requests for them.
    // The document has passed decode, which makes it usable as drawTestGroups demands.
    drawTestGroups(document.json, version.appStore, engine.random);
    if (useSaveFiles) {
        platform.storage.write(cacheFile, encode(document.json));
    }
    accepted = document.settings;
}

} // namespace pemberlin
