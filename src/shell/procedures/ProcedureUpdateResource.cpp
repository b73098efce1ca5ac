/*
 * Compares the local resources with the version list on entry, then either installs at once
 * because nothing has to be fetched, or starts the download. The updater's events feed the
 * counters from which each progress report is built. Both ways end in ProcessUpdateAllComplete,
 * whose flag lets the next frame update leave the procedure. On a failure the flag stays down and
 * the player gets a notice that ends in Quit.
 */
#include "shell/procedures/ProcedureUpdateResource.h"

#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/update/ResourceUpdater.h"

namespace orv {

void ProcedureUpdateResource::OnEnter() {
    // Has to be cleared before the check below, which can run through to the end of the update
    // within this call.
    m_UpdateAllComplete = false;
    Subscribe<ResourceUpdateStartEventArgs>(
        [](const ResourceUpdateStartEventArgs& e) { EngineLog::Info("开始更新资源：{0}", e.Name); });
    Subscribe<ResourceUpdateChangedEventArgs>([this](const ResourceUpdateChangedEventArgs& e) {
        // CurrentLength is the resource's running total, so it replaces the old entry: 100 and
        // then 250 bytes count as 250, not 350.
        m_cachedUpdatedResourcesCount[e.Name] = e.CurrentLength;
        ReportProgress();
    });
    Subscribe<ResourceUpdateSuccessEventArgs>([this](const ResourceUpdateSuccessEventArgs& e) {
        ++m_currentUpdatedTotalResourcesCount;
        ReportProgress();
        EngineLog::Info("更新资源成功：{0}", e.Name);
    });
    Subscribe(&ProcedureUpdateResource::OnResourceUpdateFailure);
    OnCheckResourcesCompleteCallBack(ResourceUpdater::Instance().CheckResources());
}

void ProcedureUpdateResource::OnUpdate(float, float) {
    if (m_UpdateAllComplete) ChangeToHotFixOrPreload();
}

void ProcedureUpdateResource::OnLeave(bool) { FireQueued<ShowOrHideUpdateResourcesUIFormEventArgs>(false); }

void ProcedureUpdateResource::OnCheckResourcesCompleteCallBack(const ResourceCheck& check) {
    // The compressed size is the one to keep, since the received bytes it is shown against are
    // compressed too.
    m_needUpdateTotalResourcesSize = check.UpdateTotalZipLength;
    m_needUpdateTotalResourcesCount = check.UpdateCount;
    m_currentUpdatedTotalResourcesCount = 0;
    EngineLog::Info(
        "是否需要更新？，移除旧资源数量{0}，需要更新资源数量{1},需要更新资源大小{2},需要更新资源压缩包大小{3}",
        check.RemovedCount, check.UpdateCount, check.UpdateTotalLength, check.UpdateTotalZipLength);
    // Without downloads the result of the install alone decides. The change of procedure still
    // waits for OnUpdate.
    if (check.UpdateCount == 0) return ProcessUpdateAllComplete(ResourceUpdater::Instance().Install());

    if (IsReachable(ResourceUpdater::Instance().UpdatePrefixUri)) {
        StartUpdateResources();
    } else {
        // No download is started here, so the completion flag stays false and the procedure waits
        // behind the notice.
        ShowNotice("Please check your network connection", "Please check your network connection or reboot the app",
                   Quit);
    }
    // Gives out the totals with nothing finished yet, without waiting for the first download
    // event.
    ReportProgress();
}

void ProcedureUpdateResource::StartUpdateResources() {
    Log::Info("Start update resources...");
    FireQueued<ShowOrHideUpdateResourcesUIFormEventArgs>(true);
    ResourceUpdater::Instance().UpdateResources([this](bool result) { ProcessUpdateAllComplete(result); });
}

// After the last retry the whole update fails, and that brings up the dialog.
void ProcedureUpdateResource::OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& e) {
    // A failure that will be retried is only information: with a TotalRetryCount of 3, the counts
    // 0 to 2 are logged as Info and 3 as Error.
    WriteLog(LogChannel::Framework, e.RetryCount < e.TotalRetryCount ? LogLevel::Info : LogLevel::Error,
             Format("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.", e.Name,
                    e.DownloadUri, e.ErrorMessage, e.RetryCount));
}

void ProcedureUpdateResource::ProcessUpdateAllComplete(bool result) {
    m_UpdateAllComplete = result;
    if (!result) ShowNotice("Update failed", "Please check your network connection or reboot the app", Quit);
    EngineLog::Info("更新资源是否完成: {0}", result);
}

void ProcedureUpdateResource::ReportProgress() const {
    FireQueued<UpdateResourcesProcessEventArgs>(m_needUpdateTotalResourcesCount, m_currentUpdatedTotalResourcesCount,
                                                m_needUpdateTotalResourcesSize, GetCurrentUpdatedResoucesSize());
}

std::int64_t ProcedureUpdateResource::GetCurrentUpdatedResoucesSize() const {
    std::int64_t size = 0;
    // Summed afresh for each report, so a resource whose count falls back, as when its download
    // starts over, is corrected without further bookkeeping.
    for (const auto& [name, received] : m_cachedUpdatedResourcesCount) size += received;
    return size;
}

}  // namespace orv
