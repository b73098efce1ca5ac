#pragma once

#include <optional>
#include <string>

#include "framework/Component.h"
#include "shell/VersionInfo.h"

namespace orv {

/// What the installed package carries for the time before any resource is loaded.
class BuiltinDataComponent : public Component<BuiltinDataComponent> {
public:
    void InitBuildInfo();
    /// Adds the texts of the start-up panels and dialogs, in the current language.
    void InitDefaultDictionary();

    /// None when it is missing or unreadable.
    const std::optional<BuildInfo>& GetBuildInfo() const { return m_BuildInfo; }
    /// The address of the version record; empty without build information.
    std::string CurrentPlatFormURL() const { return m_BuildInfo ? m_BuildInfo->AndroidAppUpdateResourceUrl : ""; }

private:
    std::optional<BuildInfo> m_BuildInfo;
};

}  // namespace orv
