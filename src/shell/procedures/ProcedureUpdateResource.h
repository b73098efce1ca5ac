#pragma once

#include <map>

#include "shell/procedures/ProcedureBase.h"

namespace orv {

struct ResourceCheck;
struct ResourceUpdateFailureEventArgs;

/// Downloads the resources that differ from the version list, and tells the update panel how far that has come.
class ProcedureUpdateResource : public ProcedureBase {
    void OnEnter() override;
    void OnUpdate(float, float) override;
    void OnLeave(bool isShutdown) override;

    void OnCheckResourcesCompleteCallBack(const ResourceCheck& check);
    void StartUpdateResources();
    void OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& e);
    void ProcessUpdateAllComplete(bool result);
    void ReportProgress() const;
    std::int64_t GetCurrentUpdatedResoucesSize() const;

    bool m_UpdateAllComplete = false;
    /// Sizes are compressed bytes.
    std::int64_t m_needUpdateTotalResourcesSize = 0;
    int m_needUpdateTotalResourcesCount = 0, m_currentUpdatedTotalResourcesCount = 0;
    /// The bytes received so far, by resource.
    std::map<std::string, std::int64_t> m_cachedUpdatedResourcesCount;
};

}  // namespace orv
