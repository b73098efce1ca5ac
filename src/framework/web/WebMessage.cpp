#include "framework/web/WebMessage.h"

#include <algorithm>
#include <string_view>

namespace orv {
namespace {

constexpr std::string_view HexDigits = "0123456789ABCDEF";

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

bool IsUnreserved(char each) {
    return (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z') || (each >= '0' && each <= '9') ||
           each == '-' || each == '.' || each == '_' || each == '~';
}

char Lower(char each) { return each >= 'A' && each <= 'Z' ? static_cast<char>(each - 'A' + 'a') : each; }

}  // namespace

const std::string* FindHeader(const WebHeaders& headers, std::string_view name) {
    for (const auto& header : headers)
        if (std::ranges::equal(header.first, name, {}, Lower, Lower)) return &header.second;
    return nullptr;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char each : text) {
        if (IsUnreserved(each)) {
            encoded += each;
        } else {
            const auto byte = static_cast<unsigned char>(each);
            encoded += {'%', HexDigits[byte >> 4], HexDigits[byte & 15]};
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        // A percent sign not followed by two hex digits stands for itself.
        const int high = index + 2 < text.size() && text[index] == '%' ? HexValue(text[index + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[index + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            index += 2;
        } else {
            decoded += text[index];
        }
    }
    return decoded;
}

WebResponse WebResponse::Answered(int status, WebHeaders headers, std::string body) {
    const bool succeeded = status >= 200 && status < 300;
    return {succeeded ? WebResult::Success : WebResult::ProtocolError, status, std::move(headers), std::move(body),
            succeeded ? "" : "HTTP status " + std::to_string(status)};
}

}  // namespace orv
