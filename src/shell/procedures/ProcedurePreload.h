#pragma once

#include "shell/procedures/ProcedureBase.h"

namespace orv {

/// Loads the configuration, the dictionary and every data table. It never goes on with one of them missing.
class ProcedurePreload : public ProcedureBase {
public:
    // Kept though nothing calls it: see ProcedureBase::UseNativeDialog.
    bool UseNativeDialog() const override { return true; }

private:
    void OnEnter() override;
    void OnUpdate(float, float) override;
    void OnLeave(bool isShutdown) override;

    /// Counts the answers to this procedure's loads of one kind, which `kind` names in the log.
    template <class Success, class Failure>
    void Follow(const char* kind, std::string Success::*loadedName, std::string Failure::*failedName);
    void PreloadResources();

    int m_totalCount = 0, m_loadSuccessCount = 0;
    bool m_failed = false;
};

}  // namespace orv
