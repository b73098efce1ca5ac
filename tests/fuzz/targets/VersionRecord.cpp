// The version record that the version check downloads, and the notices that it carries.
#include "engine/BuildSettings.h"
#include "framework/Json.h"
#include "fuzz/FuzzTarget.h"
#include "shell/MessageComponent.h"
#include "shell/procedures/ProcedureCheckVersion.h"

FUZZ_ENTRY(VersionRecord) {
    using namespace orv;
    TryFromJson<MessageData>(bytes);
    const std::optional<VersionInfo> record = TryFromJson<VersionInfo>(bytes);
    if (!record) return;
    ProcedureCheckVersion::CheckApplicationVersion(record->LatestGameVersion, BuildSettings::Version);
    ProcedureCheckVersion::GetUpdatePrefix({.GameResourcesVersion = BuildSettings::Version}, *record);
}
