#pragma once

#include "shell/VersionInfo.h"
#include "shell/procedures/ProcedureBase.h"

namespace orv {

struct WebRequestSuccessEventArgs;

/// Fetches the version record, settles with the player whether this application may go on, and brings the list of
/// resources up to date. It has no time-out: every dead end has a dialog.
class ProcedureCheckVersion : public ProcedureBase {
public:
    /// Both are kept for the rest of the process.
    static inline std::optional<VersionInfo> CurrentVersionInfo;
    static inline ApplicationVersionStatus CurrentApplicationVersionStatus = ApplicationVersionStatus::Null;

    /// Compares two versions of the form "a.b.c". Null when either has another form.
    static ApplicationVersionStatus CheckApplicationVersion(std::string_view latest, std::string_view installed);
    /// The folder on the server that holds the record's resource version.
    static std::string GetUpdatePrefix(const BuildInfo& build, const VersionInfo& record);

private:
    void OnEnter() override;
    void OnUpdate(float, float) override;
    void OnLeave(bool isShutdown) override;

    void RequestVersion();
    void OnWebRequestSuccess(const WebRequestSuccessEventArgs& e);
    void OnRequestFailed(const std::string& errorMessage);
    void ActOnRecord(const VersionInfo& record);
    void UpdateVersion();

    bool m_LatestVersionComplete = false;
};

}  // namespace orv
