#pragma once

#include <boost/describe/enum.hpp>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

/// The language the machine is set to, which need not be the game's.
enum class SystemLanguage : int {
    Chinese = 6,
    English = 10,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42
};
BOOST_DESCRIBE_ENUM(SystemLanguage, Chinese, English, ChineseSimplified, ChineseTraditional, Unknown)

/// What the machine offers beside the screen and the speakers.
namespace Device {

/// The same text on every run on this machine. It does not give away the machine's own id.
std::string UniqueIdentifier();

/// The network interfaces that have a hardware address: name, and address as twelve hexadecimal digits.
std::vector<std::pair<std::string, std::string>> HardwareAddresses();

SystemLanguage Language();

/// Whether an interface other than loopback is up and has an address.
bool IsNetworkReachable();

// Kept though only the tests call it: what the game copied, read back.
std::string Clipboard();
void SetClipboard(const std::string& text);

/// Shows an http or https address in the user's browser; any other address is refused. With no window open the
/// address is only remembered.
bool OpenURL(std::string_view address);
// Kept though only the tests call it: the address that the game last showed.
const std::string& LastOpenedURL();

/// Named facts for reports: system, processor, memory and graphics.
std::vector<std::pair<std::string, std::string>> Facts();

/// The user's folder for this application's data, by the XDG convention.
std::filesystem::path DefaultDataFolder();

}  // namespace Device
}  // namespace orv
