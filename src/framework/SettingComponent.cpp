#include "framework/SettingComponent.h"

#include <fmt/core.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/Application.h"
#include "framework/Files.h"

namespace orv {
namespace {

/// Far more than a second sees: a restore and the repair after its restart make two.
constexpr int MostCopiesASecond = 1000;

}  // namespace

SettingComponent::SettingComponent() : m_file(Application::Instance().Options().DataFolder / "Orvanthe.dat") {
    EnableSaveData = true;
    std::error_code error;
    if (symlink_status(m_file, error).type() == std::filesystem::file_type::not_found) return;

    const auto text = ReadDataFile(m_file, error);
    if (!text) throw PlayerError(Refusal(error.message()), RefusalWords());
    auto store = Parse(*text);
    if (!store) throw PlayerError(Refusal("it is damaged, or is no save of this game"), RefusalWords());
    KeyValueStore::operator=(std::move(*store));
    m_asRead = std::move(*text);
}

bool SettingComponent::Save() {
    if (!EnableSaveData || !Application::Instance().Failure().empty()) return false;
    const std::string text = Serialize();
    // Written, it would be a save that the next launch refuses.
    m_tooLarge = text.size() > MostSaveBytes;
    if (m_tooLarge) {
        Log::Error(
            "The save '{0}' is not written: it would hold {1} bytes, more than the {2} that a launch reads. The "
            "file keeps the last save.",
            m_file.string(), text.size(), MostSaveBytes);
        return false;
    }
    const std::error_code error = WriteFileAtomically(m_file, text);
    if (error) Log::Error("Can not write the save '{0}': {1}.", m_file.string(), error.message());
    return !error;
}

bool SettingComponent::CanLoad(std::string_view text) const {
    // The launch reads no larger file.
    if (text.size() > MostDataFileBytes) return false;
    auto store = Parse(text);
    if (!store) return false;
    // Read into its objects and written again, an entry can grow: 1E2 comes back as 100.0, and {} with its members.
    std::size_t bytes = store->Serialize().size();
    try {
        // Restored as none, null, {} or with only members that this game does not know, it would be a new game.
        if (!m_mainKey.empty()) {
            const std::string* main = store->GetJson(m_mainKey);
            if (!main || !m_holdsMain(*main)) return false;
        }
        for (const auto& [key, read] : m_readers) {
            if (const std::string* json = store->GetJson(key)) bytes = bytes - json->size() + read(*json).size();
        }
    } catch (const Error&) {
        return false;
    }
    return bytes <= MostRestoredBytes;
}

std::optional<std::filesystem::path> SettingComponent::KeepDatedCopy(std::string_view content,
                                                                     std::error_code& error) const {
    const LocalTime now = WallClock::ToLocal(WallClock::Now());
    const std::string dated = fmt::format("{}.{:04}{:02}{:02}-{:02}{:02}{:02}", m_file.string(), now.Year, now.Month,
                                          now.Day, now.Hour, now.Minute, now.Second);
    for (int number = 1; number <= MostCopiesASecond; ++number) {
        std::filesystem::path copy = number == 1 ? dated : fmt::format("{}-{}", dated, number);
        error = WriteNewFileAtomically(copy, content);
        if (!error) return copy;
        if (error != std::errc::file_exists) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> SettingComponent::KeepCopyAsRead(std::error_code& error) {
    if (m_copyAsRead) return m_copyAsRead;
    if (!m_asRead) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    m_copyAsRead = KeepDatedCopy(*m_asRead, error);
    return m_copyAsRead;
}

// There is no later chance, so a failure here must not pass for a clean end.
void SettingComponent::ShutDownModule() {
    if (!EnableSaveData || Save()) return;
    Application::Instance().Abort(
        Format("The save '{0}' could not be written, so the latest progress is lost. The earlier save is unharmed.",
               m_file.string()),
        Format("最后这段进度没能写进存档，已经丢失了。之前的存档完好无损。\n\n存档：{0}"
               "\n\n请看看磁盘是否已满，或这个文件夹能否写入。",
               m_file.string()));
}

std::string SettingComponent::Refusal(std::string_view reason) const {
    return Format("The save '{0}' cannot be read ({1}). It has been left as it is; moving it away starts a new game.",
                  m_file.string(), reason);
}

std::string SettingComponent::RefusalWords() const {
    return Format(
        "存档读不出来，冒险只好停在这里。\n\n存档：{0}"
        "\n\n它原样留着，游戏不会改写它。把它移到别处再启动游戏，就会开始新的冒险。",
        m_file.string());
}

void SettingComponent::RefuseEntry(std::string_view key, std::string_view reason) const {
    const std::string message = Refusal(Format("entry '{0}': {1}", key, reason));
    Application::Instance().Abort(message, RefusalWords());
    throw PlayerError(message, RefusalWords());
}

}  // namespace orv
