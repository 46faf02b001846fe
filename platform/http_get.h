// HTTP downloads. The database update asks for a file through this small interface: on the screen
// the program uses the libcurl client (platform/curl_http_get.h); tests answer from a table.
// This header holds no Qt, so the update's own logic can use it.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct HttpLimits {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 120000;
    std::size_t maxBytes = 1024;
};

enum class HttpOutcome {
    Answered,      // the server answered; `status` and `body` hold its answer
    NoConnection,  // no connection could be made (no address, a refused port, a bad address)
    TimedOut,      // the connection or the whole transfer took longer than the limits
    TooLarge,      // the body is longer than the limit; it was not kept
    Failed,        // any other failure of the transfer
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Failed;
    long status = 0;   // the HTTP status of an answer
    std::string body;  // the whole body of an answer
};

class HttpGet {
public:
    virtual ~HttpGet() = default;
    // A blocking GET of `url`, within `limits`.
    virtual HttpResponse Get(const std::string& url, const HttpLimits& limits) = 0;
};

// Answers from a table of addresses and keeps every request; an address not in the table gets no
// connection.
class RecordedHttpGet final : public HttpGet {
public:
    HttpResponse Get(const std::string& url, const HttpLimits& limits) override {
        requested.push_back(url);
        limitsAsked.push_back(limits);
        const auto it = answers.find(url);
        if (it == answers.end()) return {HttpOutcome::NoConnection, 0, {}};
        return it->second;
    }
    void Answer(const std::string& url, long status, std::string body) {
        answers[url] = {HttpOutcome::Answered, status, std::move(body)};
    }

    std::map<std::string, HttpResponse> answers;
    std::vector<std::string> requested;
    std::vector<HttpLimits> limitsAsked;
};
