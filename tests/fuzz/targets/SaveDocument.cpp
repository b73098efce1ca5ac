// Orvanthe.dat as the launch reads it: the settings store, then each component's document, as GetObject reads it.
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
namespace {

template <class Document>
void ReadEntry(const KeyValueStore& store, std::string_view key) {
    if (const std::string* json = store.GetJson(key)) Refusable([&] { FromJson<std::optional<Document>>(*json); });
}

}  // namespace
}  // namespace orv

FUZZ_ENTRY(SaveDocument) {
    using namespace orv;
    const std::optional<KeyValueStore> store = KeyValueStore::Parse(bytes);
    if (!store) return;
    ReadEntry<GameData>(*store, "MyGameData");
    ReadEntry<AllResData>(*store, "MyResData");
    ReadEntry<WithheldResData>(*store, "MyWithheldResData");
    ReadEntry<StoreHouseData>(*store, "MyStoreHouseData");
    ReadEntry<MailBoxDataSet>(*store, "MyMailBoxData");
    ReadEntry<GuideData>(*store, "GuideData");
    ReadEntry<TapData>(*store, "TapData");
    ReadEntry<AppStoreAppraiseData>(*store, "MyAppraise");
    // The script's values and the timers are read by name and kind.
    for (const std::string& name : store->GetAllSettingNames()) {
        store->GetBool(name);
        store->GetInt(name);
        store->GetFloat(name);
        store->GetString(name);
    }
    // What is read is written again at the next save.
    KeyValueStore::Parse(store->Serialize()).value();
}
