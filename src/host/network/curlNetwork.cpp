/*
 * Runs each request on a thread of its own and gives its answer on the thread that calls `poll`.
 * The worker follows redirects within one origin, stores the response and then raises `isDone`,
 * after which `poll` may read it. The destructor stops and joins the workers before curl is shut
 * down, and requests still in the list then get no answer.
 */
#include "host/network/curlNetwork.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <optional>
#include <thread>

namespace pemberlin {
namespace {

constexpr long mostRedirects = 5;
constexpr long timeoutSeconds = 30;

struct Download {
    std::size_t maxBytes;
    std::string body{};
};

std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    Download& download = *static_cast<Download*>(target);
    // The body never exceeds `maxBytes`, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, 2 more are taken and 3 are refused.
    if (count > download.maxBytes - download.body.size()) {
        return 0; // ends the transfer with an error
    }
    download.body.append(bytes, count);
    return count;
}

void configure(CURL* transfer, const std::string& url, const std::string& caFile, Download& download) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, timeoutSeconds);
    // Without this curl may use signals for timeouts, which does not work with several threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L); // leaving does not wait for a silent name server
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, receive);
    // Set anew for each hop, whose `Download` must outlive the transfer.
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &download);
    if (!caFile.empty()) {
        curl_easy_setopt(transfer, CURLOPT_CAINFO, caFile.c_str());
        // Otherwise a certificate folder built into curl would still be trusted beside the file.
        curl_easy_setopt(transfer, CURLOPT_CAPATH, nullptr);
    }
}

/// Returns when the transfer is over, or soon after it is told to stop.
CURLcode complete(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi`, so it is gone before the handle is freed. Waking is the one multi
    // call that another thread may make, and a wake-up that comes just before the poll still ends
    // it.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int messagesLeft = 0;
    const CURLMsg* const message = curl_multi_info_read(multi.get(), &messagesLeft);
    // There is no message when the loop was left early, by a stop or an error.
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

/// The scheme, host and port, as one text; nothing for a URL that does not parse.
std::optional<std::string> originOf(const char* url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
            return std::nullopt;
        }
        origin.append(text).push_back(' ');
        curl_free(text);
    }
    std::ranges::transform(origin, origin.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return origin;
}

HttpResponse fetch(std::string url, std::size_t maxBytes, const std::string& caFile,
                   const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    const std::optional<std::string> origin = originOf(url.c_str());
    if (!transfer || !origin) {
        return {};
    }
    // Redirects are followed here rather than by curl, so that another host is never even asked.
    for (long redirects = 0; redirects <= mostRedirects; ++redirects) {
        Download download{maxBytes};
        configure(transfer.get(), url, caFile, download);
        if (complete(transfer.get(), stop) != CURLE_OK) {
            return {};
        }
        long status = 0;
        curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        const char* next = nullptr;
        curl_easy_getinfo(transfer.get(), CURLINFO_REDIRECT_URL, &next);
        if (next == nullptr) {
            // Any status counts as an answer, so a 404 is no error here.
            return {.isError = false, .status = static_cast<int>(status), .body = std::move(download.body)};
        }
        if (originOf(next) != origin) {
            return {};
        }
        // Copied before the next transfer, as `next` points into memory that curl owns.
        url = next;
    }
    return {};
}

} // namespace

struct CurlNetwork::Request {
    std::function<void(const HttpResponse&)> answered;
    HttpResponse response;
    std::atomic<bool> isDone = false;
    // Last, so that it is destroyed first: its destructor asks for a stop and joins while the
    // members that the worker writes still exist.
    std::jthread thread;
};

CurlNetwork::CurlNetwork(std::string caFile) : caFile(std::move(caFile)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlNetwork::~CurlNetwork() {
    requests.clear();
    curl_global_cleanup();
}

bool CurlNetwork::isBusy() const {
    // A finished request counts until `poll` takes it out.
    return !requests.empty();
}

void CurlNetwork::get(const std::string& url, std::size_t maxBytes,
                      std::function<void(const HttpResponse&)> answered) {
    // The worker keeps this reference. List nodes stay where they are, even when `poll` splices
    // them into another list.
    Request& request = requests.emplace_back();
    request.answered = std::move(answered);
    request.thread = std::jthread([this, &request, url, maxBytes](const std::stop_token& stop) {
        request.response = fetch(url, maxBytes, caFile, stop);
        // Must follow the response, since it is what lets `poll` read it from another thread.
        request.isDone = true;
    });
}

void CurlNetwork::poll() {
    // Taken out of the list first, since an answer may lead to new requests.
    std::list<Request> done;
    for (auto next = requests.begin(); next != requests.end();) {
        // Steps on before the splice, after which `request` belongs to the other list.
        if (const auto request = next++; request->isDone) {
            done.splice(done.end(), requests, request);
        }
    }
    for (const Request& request : done) {
        request.answered(request.response);
    }
}

} // namespace pemberlin
