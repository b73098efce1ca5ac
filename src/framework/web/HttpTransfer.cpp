/*
 * Runs HTTP requests side by side on libcurl's multi interface. The session owns the multi handle,
 * and each transfer sets up an easy handle and adds it there on construction. Advance drives them
 * all: OnHeader and OnBody collect the answer meanwhile, and Finish turns it into m_response.
 * Transfers proceed only while Advance is called, and they must be destroyed before their session,
 * whose handle their destructor uses.
 */
#include "framework/web/HttpTransfer.h"

#include <fmt/format.h>

#include "engine/Format.h"
#include "engine/Sha256.h"

namespace orv {
namespace {

// A sixth redirect ends the transfer with an error.
constexpr long MostRedirects = 5;

}  // namespace

HttpSession::HttpSession(const Curl& curl) : m_curl(curl) {
    m_curl.global_init(CURL_GLOBAL_DEFAULT);
    m_multi = m_curl.multi_init();
}

HttpSession::~HttpSession() {
    m_curl.multi_cleanup(m_multi);
    m_curl.global_cleanup();
}

void HttpSession::Advance(int waitMilliseconds) {
    // Returns early when a transfer has something to do. With 0 the call does not wait at all.
    if (waitMilliseconds > 0) m_curl.multi_poll(m_multi, nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    m_curl.multi_perform(m_multi, &count);
    while (const CURLMsg* message = m_curl.multi_info_read(m_multi, &count)) {
        HttpTransfer* transfer = nullptr;
        m_curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish leaves the handle in the session, because removing it here would invalidate
        // `message`.
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
}

// libcurl keeps `this` for its callbacks, so the object must stay at its address. Redirects are
// followed only for a request without body or signature, and from https only to https.
HttpTransfer::HttpTransfer(HttpSession& session, const WebRequest& request)
    : m_session(session), m_request(request), m_easy(session.m_curl.easy_init()) {
    // easy_setopt is variadic and converts nothing, so each value must already have the type its
    // option expects, hence 1L and the casts.
    const auto set = [this](CURLoption option, auto value) { m_session.m_curl.easy_setopt(m_easy, option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, request.Url.c_str());
    set(CURLOPT_USERAGENT, "Orvanthe");
    set(CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request would wait for its name look-up.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000));
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https:") ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, static_cast<long>(request.Body.empty() && !request.Signing));
    set(CURLOPT_MAXREDIRS, MostRedirects);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &OnHeader);
    set(CURLOPT_HEADERDATA, this);

    if (request.Method == WebMethod::Head) set(CURLOPT_NOBODY, 1L);
    if (request.Method == WebMethod::Put) set(CURLOPT_CUSTOMREQUEST, "PUT");
    // A PUT is sent as a POST under another name. libcurl does not copy the body, so the caller's
    // request must stay unchanged until the transfer is gone.
    if (request.Method == WebMethod::Put || request.Method == WebMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        set(CURLOPT_POSTFIELDS, request.Body.data());
        // Otherwise libcurl would declare the body a URL-encoded form.
        if (!FindHeader(request.Headers, "Content-Type")) AddHeader("Content-Type", "application/octet-stream");
    }
    for (const auto& [name, value] : request.Headers) AddHeader(name, value);
    // Adds a header itself, so it has to come before the list is handed over.
    if (request.Signing) Sign(*request.Signing);
    set(CURLOPT_HTTPHEADER, m_requestHeaders);
    m_session.m_curl.multi_add_handle(session.m_multi, m_easy);
}

HttpTransfer::~HttpTransfer() {
    m_session.m_curl.multi_remove_handle(m_session.m_multi, m_easy);
    m_session.m_curl.easy_cleanup(m_easy);
    // Freed last, since libcurl uses the header list without copying it.
    m_session.m_curl.slist_free_all(m_requestHeaders);
}

std::pair<std::size_t, std::size_t> HttpTransfer::Progress() const {
    const bool sending = !m_request.Body.empty();
    curl_off_t done = 0, total = 0;
    m_session.m_curl.easy_getinfo(m_easy, sending ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &done);
    m_session.m_curl.easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // An unknown download size is reported by libcurl as -1 and passed on as 0.
    return {done, sending ? m_request.Body.size() : std::max<curl_off_t>(total, 0)};
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // Taking fewer bytes than offered aborts the transfer with CURLE_WRITE_ERROR. With a limit of
    // 65,536 and 60,000 bytes held, another 6,000 are refused before they are stored.
    if (self.m_body.size() + size > self.m_request.MaxResponseBytes) return 0;
    self.m_body.append(data, size);
    return size;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t, std::size_t size, void* transfer) {
    constexpr std::size_t MostHeaders = 256;
    WebHeaders& headers = static_cast<HttpTransfer*>(transfer)->m_headers;
    const std::string_view line(data, size);
    // Each redirect starts a new set of headers; only the last counts.
    if (line.starts_with("HTTP/")) {
        headers.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    // The 257th header aborts the transfer in the same way as a body that is too large, and Finish
    // gives the same message.
    return headers.size() <= MostHeaders ? size : 0;
}

void HttpTransfer::AddHeader(std::string_view name, std::string_view value) {
    m_requestHeaders = m_session.m_curl.slist_append(m_requestHeaders, fmt::format("{}: {}", name, value).c_str());
}

// libcurl computes the signature from these options and copies their strings, so the temporary
// text may go. The hash header covers the body, even an empty one.
void HttpTransfer::Sign(const S3Credentials& credentials) {
    m_session.m_curl.easy_setopt(m_easy, CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:s3", credentials.Region).c_str());
    m_session.m_curl.easy_setopt(m_easy, CURLOPT_USERNAME, credentials.AccessKeyId.c_str());
    m_session.m_curl.easy_setopt(m_easy, CURLOPT_PASSWORD, credentials.SecretKey.c_str());
    AddHeader("x-amz-content-sha256", Sha256Text(m_request.Body));
}

void HttpTransfer::Finish(CURLcode code) {
    if (code != CURLE_OK) {
        m_response = WebResponse::Failed(code == CURLE_WRITE_ERROR ? "The answer is too large."
                                                                   : m_session.m_curl.easy_strerror(code));
        return;
    }
    long status = 0;
    m_session.m_curl.easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    // Any status counts as an answer here, 404 included. Headers and body are moved out, so this
    // can run only once for a transfer.
    m_response = WebResponse::Answered(static_cast<int>(status), std::move(m_headers), std::move(m_body));
}

}  // namespace orv
