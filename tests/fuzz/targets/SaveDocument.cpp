// Orvanthe.dat as the launch reads it: the settings store, then each component's document, as GetObject reads it.
// Each document that reads is written as the next save writes it, and must read again to the same data.
#include "fuzz/Resaver.h"

FUZZ_ENTRY(SaveDocument) {
    using namespace orv;
    const std::optional<KeyValueStore> store = KeyValueStore::Parse(bytes);
    if (!store) return;
    Resaver saver(*store);
    saver.Documents();
    saver.Check();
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
