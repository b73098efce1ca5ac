/*
 * Fills a key-value store from a data file at construction and rewrites that whole file after each
 * Set call. A file that cannot be read or parsed costs only the stored values: a warning is logged
 * and the run goes on.
 */
#include "framework/Preferences.h"

#include "engine/Log.h"
#include "framework/Application.h"

namespace orv {

Preferences::Preferences() : m_file(Application::Instance().Options().DataFolder / "Preferences.dat") {
    std::error_code error;
    const auto text = ReadDataFile(m_file, error);
    if (!text) {
        // A missing file is the ordinary first launch, so it passes without a warning.
        if (error != std::errc::no_such_file_or_directory) {
            Log::Warning("The preferences '{0}' cannot be read ({1}) and start afresh.", m_file.string(),
                         error.message());
        }
        return;
    }
    if (auto store = Parse(*text)) {
        KeyValueStore::operator=(std::move(*store));
    } else {
        Log::Warning("The preferences '{0}' are damaged and start afresh.", m_file.string());
    }
}

void Preferences::SetInt(std::string_view key, int value) {
    KeyValueStore::SetInt(key, value);
    Save();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    KeyValueStore::SetString(key, value);
    Save();
}

void Preferences::Save() const {
    // A failed write is only logged; the changed value stays in memory for this run.
    if (const std::error_code error = WriteFileAtomically(m_file, Serialize())) {
        Log::Error("Can not write the preferences '{0}': {1}.", m_file.string(), error.message());
    }
}

}  // namespace orv
