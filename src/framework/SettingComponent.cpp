#include "framework/SettingComponent.h"

#include <fmt/core.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/Application.h"

namespace orv {

SettingComponent::SettingComponent() : m_file(Application::Instance().Options().DataFolder / "Orvanthe.dat") {
    EnableSaveData = true;
    std::error_code error;
    if (symlink_status(m_file, error).type() == std::filesystem::file_type::not_found) return;

    const auto text = ReadDataFile(m_file, error);
    if (!text) throw PlayerError(Refusal(error.message()), RefusalWords());
    auto store = Parse(*text);
    if (!store) throw PlayerError(Refusal("it is damaged, or is no save of this game"), RefusalWords());
    KeyValueStore::operator=(std::move(*store));
}

bool SettingComponent::Save() {
    if (!EnableSaveData || !Application::Instance().Failure().empty()) return false;
    const std::error_code error = WriteFileAtomically(m_file, Serialize());
    if (error) Log::Error("Can not write the save '{0}': {1}.", m_file.string(), error.message());
    return !error;
}

bool SettingComponent::CanLoad(std::string_view text) const {
    // The launch reads no larger file.
    if (text.size() > MostDataFileBytes) return false;
    const auto store = Parse(text);
    if (!store) return false;
    if (!m_mainKey.empty()) {
        const std::string* main = store->GetJson(m_mainKey);
        if (!main || *main == "null") return false;
    }
    try {
        for (const auto& [key, read] : m_readers) {
            if (const std::string* json = store->GetJson(key)) read(*json);
        }
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::filesystem::path SettingComponent::DatedCopyPath() const {
    const LocalTime now = WallClock::ToLocal(WallClock::Now());
    std::filesystem::path copy = m_file;
    copy +=
        fmt::format(".{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second);
    return copy;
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
