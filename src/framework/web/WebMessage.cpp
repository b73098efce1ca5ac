#include "framework/web/WebMessage.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace orv {
namespace {

using CurlText = std::unique_ptr<char, decltype([](char* text) { curl_free(text); })>;

char Lower(char each) { return each >= 'A' && each <= 'Z' ? static_cast<char>(each - 'A' + 'a') : each; }

}  // namespace

const std::string* FindHeader(const WebHeaders& headers, std::string_view name) {
    for (const auto& header : headers)
        if (std::ranges::equal(header.first, name, {}, Lower, Lower)) return &header.second;
    return nullptr;
}

std::string PercentEncode(std::string_view text) {
    if (text.empty()) return {};
    const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return encoded ? encoded.get() : "";
}

std::string PercentDecode(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length));
    return decoded ? std::string(decoded.get(), length) : "";
}

WebResponse WebResponse::Answered(int status, WebHeaders headers, std::string body) {
    const bool succeeded = status >= 200 && status < 300;
    return {succeeded ? WebResult::Success : WebResult::ProtocolError, status, std::move(headers), std::move(body),
            succeeded ? "" : "HTTP status " + std::to_string(status)};
}

}  // namespace orv
