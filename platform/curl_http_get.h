// The HTTP client of the program, on libcurl: a plain, blocking GET (the window waits, as every
// other database step does) with a connect timeout, a total timeout and a cap on the body. Only
// http and https addresses are fetched, redirects are not followed, and certificates are checked.
#pragma once

#include "platform/http_get.h"

class CurlHttpGet final : public HttpGet {
public:
    HttpResponse Get(const std::string& url, const HttpLimits& limits) override;
};
