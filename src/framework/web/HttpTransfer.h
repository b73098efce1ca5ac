#pragma once

#include <memory>
#include <optional>

#include "framework/web/Curl.h"
#include "framework/web/WebMessage.h"

namespace orv {

/// The connections that all transfers share. It never blocks, except in `Advance` when asked to wait.
class HttpSession {
public:
    explicit HttpSession(const Curl& curl);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;

    /// Moves every transfer on, after waiting at most `waitMilliseconds` for one to have something to do.
    void Advance(int waitMilliseconds);

private:
    friend class HttpTransfer;
    const Curl& m_curl;
    CURLM* m_multi;
};

/// One http or https exchange under way. Destroying it cancels it; the session and the request must outlive it.
class HttpTransfer {
public:
    HttpTransfer(HttpSession& session, const WebRequest& request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;

    /// Bytes moved so far and their total, as `WebRequest::OnProgress` reports them.
    std::pair<std::size_t, std::size_t> Progress() const;
    /// None until the exchange has ended.
    std::optional<WebResponse> TakeResponse() { return std::move(m_response); }

private:
    friend class HttpSession;

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* transfer);
    void AddHeader(std::string_view name, std::string_view value);
    void Sign(const S3Credentials& credentials);
    void Finish(CURLcode code);

    HttpSession& m_session;
    const WebRequest& m_request;
    CURL* m_easy;
    curl_slist* m_requestHeaders = nullptr;
    WebHeaders m_headers;
    std::string m_body;
    std::optional<WebResponse> m_response;
};

}  // namespace orv
