/*
 * Runs one blocking GET per call through libcurl. Each call creates a fresh easy handle,
 * configures it from HttpLimits, collects the body into a stack Transfer through Collect, and maps
 * the libcurl result onto an HttpOutcome.
 */
#include "platform/curl_http_get.h"

#include <curl/curl.h>

#include <mutex>

namespace {

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checks before appending, so the body never exceeds maxBytes. With maxBytes 1000, a body of
    // 900 and a chunk of 200, the chunk is refused; returning 0 makes libcurl stop with a write
    // error.
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer
    }
    t->body.append(data, n);
    return n;
}

void InitCurlOnce() {
    static std::once_flag once;
    // call_once runs curl_global_init exactly once, even when several threads make their first
    // request at the same moment.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpResponse CurlHttpGet::Get(const std::string& url, const HttpLimits& limits) {
    InitCurlOnce();
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) return response;

    Transfer t;
    t.maxBytes = limits.maxBytes;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // This option rejects a declared size over the cap before the body arrives; Collect catches
    // bodies that declare no size.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);

    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    // The status is read before cleanup, because the handle is gone afterwards.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        response.outcome = HttpOutcome::TooLarge;
    } else if (rc == CURLE_OK) {
        response.outcome = HttpOutcome::Answered;
        // Any HTTP status, 404 included, counts as Answered; the caller must check the status.
        response.status = status;
        response.body = std::move(t.body);
    } else if (rc == CURLE_OPERATION_TIMEDOUT) {
        response.outcome = HttpOutcome::TimedOut;
    } else if (rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST || rc == CURLE_URL_MALFORMAT ||
               rc == CURLE_UNSUPPORTED_PROTOCOL) {
        response.outcome = HttpOutcome::NoConnection;
    }
    return response;
}
