/*
 * Answers questions about the machine and the desktop from SDL, the environment and Linux system
 * calls. What needs a desktop first checks the video driver; without one, the clipboard and opened
 * addresses live only in two strings of this file. The other answers are read afresh at each call,
 * and most have a fallback for when the system gives none.
 */
#include "engine/Device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <span>

#include "engine/Sha256.h"

namespace orv::Device {
namespace {

std::string s_clipboard;
std::string s_lastOpenedURL;

// SDL names no driver until its video part is initialised, so before that there is no desktop
// either.
bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Zeroed first, so that the fields are empty strings should the call fail.
utsname SystemName() {
    utsname name{};
    uname(&name);
    return name;
}

// The system lists an interface once for each of its addresses, so `visit` may meet the same name
// several times. The entries are freed on return and must not be kept.
template <class Visit>
void ForEachExternalInterface(Visit visit) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return;
    for (const ifaddrs* each = first; each; each = each->ifa_next)
        if (each->ifa_addr && !(each->ifa_flags & IFF_LOOPBACK)) visit(*each);
    freeifaddrs(first);
}

}  // namespace

// Stays the same as long as the machine's id does; without an id it follows the host name.
// Changing the prefix or the length would give every machine a new identifier.
std::string UniqueIdentifier() {
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    return Sha256Text("Orvanthe:" + (machine.empty() ? SystemName().nodename : machine)).substr(0, 32);
}

std::vector<std::pair<std::string, std::string>> HardwareAddresses() {
    std::vector<std::pair<std::string, std::string>> addresses;
    ForEachExternalInterface([&](const ifaddrs& each) {
        if (each.ifa_addr->sa_family != AF_PACKET) return;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(each.ifa_addr);
        // Six bytes is the length of an Ethernet address; each becomes two digits, 10 giving "0A",
        // so the text always has twelve.
        if (link->sll_halen != 6) return;
        addresses.emplace_back(each.ifa_name, fmt::format("{:02X}", fmt::join(std::span(link->sll_addr, 6), "")));
    });
    return addresses;
}

// The first variable that is not empty decides, even if its language is unknown: with LC_ALL=C,
// LANG is not looked at. The longer prefixes must be tested first: "zh_HK.UTF-8" is traditional,
// "zh_SG" simplified, and a bare "zh" just Chinese.
SystemLanguage Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = Variable(variable);
        if (locale.empty()) continue;
        for (const char* traditional : {"zh_TW", "zh_HK", "zh_MO"})
            if (locale.starts_with(traditional)) return SystemLanguage::ChineseTraditional;
        if (locale.starts_with("zh_")) return SystemLanguage::ChineseSimplified;
        if (locale.starts_with("zh")) return SystemLanguage::Chinese;
        return locale.starts_with("en") ? SystemLanguage::English : SystemLanguage::Unknown;
    }
    return SystemLanguage::Unknown;
}

// Sends nothing: a running interface other than loopback with an IP address is enough, whether or
// not anything answers beyond it.
bool IsNetworkReachable() {
    bool reachable = false;
    ForEachExternalInterface([&](const ifaddrs& each) {
        const int family = each.ifa_addr->sa_family;
        reachable |= (each.ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
    });
    return reachable;
}

std::string Clipboard() {
    if (!HasDesktop()) return s_clipboard;
    char* raw = SDL_GetClipboardText();
    std::string text = raw ? raw : "";
    // SDL hands over a copy that its own `SDL_free` must release; null is allowed there.
    SDL_free(raw);
    return text;
}

void SetClipboard(const std::string& text) {
    s_clipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

bool OpenURL(std::string_view address) {
    const auto hasScheme = [&](std::string_view scheme) {
        return address.size() > scheme.size() && SDL_strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
    };
    if (!hasScheme("http://") && !hasScheme("https://")) return false;
    // Compared as unsigned, so that bytes of 128 and above, as in UTF-8, are not taken for control
    // characters. A zero byte is refused too, which would cut the address short in `c_str()`.
    if (std::ranges::any_of(address, [](unsigned char each) { return each <= ' '; })) return false;
    // Noted before opening, so it is kept even if that fails; a refused address leaves the earlier
    // one in place.
    s_lastOpenedURL = address;
    return !HasDesktop() || SDL_OpenURL(s_lastOpenedURL.c_str()) == 0;
}

const std::string& LastOpenedURL() { return s_lastOpenedURL; }

std::vector<std::pair<std::string, std::string>> Facts() {
    const utsname system = SystemName();
    const char* video = SDL_GetCurrentVideoDriver();
    return {
        {"OperatingSystem", fmt::format("{} {}", system.sysname, system.release)},
        {"DeviceName", system.nodename},
        {"ProcessorType", system.machine},
        {"ProcessorCount", std::to_string(SDL_GetCPUCount())},
        {"SystemMemorySize", std::to_string(SDL_GetSystemRAM())},
        {"GraphicsDevice", video ? video : "none"},
    };
}

std::filesystem::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as is an unset one. With HOME at "/home/player" the
    // folder is then "/home/player/.local/share/orvanthe".
    const std::filesystem::path dataHome = Variable("XDG_DATA_HOME");
    if (dataHome.is_absolute()) return dataHome / "orvanthe";
    std::filesystem::path home = Variable("HOME");
    // Without a home in the environment, the save would land wherever the game was started from.
    if (const passwd* user = home.is_absolute() ? nullptr : getpwuid(getuid()); user && user->pw_dir)
        home = user->pw_dir;
    return home / ".local/share/orvanthe";
}

}  // namespace orv::Device
