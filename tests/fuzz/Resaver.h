// A save's documents written as the next save writes them, for the fuzzers of saves.
#pragma once

#include <stdexcept>

#include "framework/Json.h"
#include "framework/KeyValueStore.h"
#include "fuzz/FuzzTarget.h"
#include "services/AppStoreAppraiseComponent.h"
#include "services/MailData.h"
#include "services/TapSDKComponent.h"
#include "shell/GuideComponent.h"
#include "state/GameData.h"
#include "state/ResData.h"
#include "state/StoreHouseComponent.h"

namespace orv {

/// Writes each document of a store that reads as the next save writes it. That text must read again to the same data:
/// a save that the game writes and its next launch cannot read loses the game. Anything else escapes as a fault.
class Resaver {
public:
    explicit Resaver(KeyValueStore store) : m_store(std::move(store)) {}

    template <class Document>
    void Entry(std::string_view key) {
        const std::string* json = m_store.GetJson(key);
        if (!json) return;
        std::optional<Document> read;
        Refusable([&] { read = FromJson<std::optional<Document>>(*json); });
        if (!read) return;
        const std::string written = ToJson(*read);
        const std::string rewritten = ToJson(FromJson<Document>(written));
        if (rewritten != written) Fail("entry '{0}' reads back as other data: {1} became {2}", key, written, rewritten);
        m_saved.SetJson(key, written);
    }

    /// Every document that a save holds.
    void Documents() {
        Entry<GameData>("MyGameData");
        Entry<AllResData>("MyResData");
        Entry<WithheldResData>("MyWithheldResData");
        Entry<StoreHouseData>("MyStoreHouseData");
        Entry<MailBoxDataSet>("MyMailBoxData");
        Entry<GuideData>("GuideData");
        Entry<TapData>("TapData");
        Entry<AppStoreAppraiseData>("MyAppraise");
    }

    /// The store with each document as it was written.
    KeyValueStore Saved() const {
        KeyValueStore saved = m_store;
        for (const std::string& key : m_saved.GetAllSettingNames()) saved.SetJson(key, *m_saved.GetJson(key));
        return saved;
    }

    /// The documents as a whole, written and read again.
    void Check() const {
        const std::string text = m_saved.Serialize();
        const std::optional<KeyValueStore> again = KeyValueStore::Parse(text);
        if (!again) Fail("the saved store does not read again");
        for (const std::string& key : m_saved.GetAllSettingNames()) {
            const std::string* json = again->GetJson(key);
            if (!json || *json != *m_saved.GetJson(key)) Fail("entry '{0}' changed on the way through the file", key);
        }
    }

private:
    [[noreturn]] static void Fail(auto... parts) { throw std::logic_error(Format(parts...)); }

    KeyValueStore m_store;
    KeyValueStore m_saved;
};

}  // namespace orv
