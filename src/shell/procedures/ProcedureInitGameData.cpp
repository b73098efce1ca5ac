#include "shell/procedures/ProcedureInitGameData.h"

#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "hotfix/HotFixComponent.h"

namespace orv {

void ProcedureInitGameData::OnEnter() {
    EngineLog::Info("进入ProcedureInitGameData流程");
    // The answers are queued, so that every component has done its share before the next step begins.
    Subscribe<ReadyInitGameDataEventArgs>([] {
        EngineLog::Info("准备初始化游戏数据完成");
        FireQueued<ReadyInitGameDataFinishedEventArgs>();
    });
    Subscribe<StartInitGameDataEventArgs>([] {
        EngineLog::Info("初始化游戏数据已经完成");
        FireQueued<InitGameDataFinishedEventArgs>();
    });
    Subscribe<RequestStartGameEventArgs>([this] { ChangeScene(SceneId::Login); });
    // The cache subscribed first, so it has had its turn. The script would wait for it for ever.
    Subscribe<RequestStartCacheDataTableRowEventArgs>([] {
        if (!MyGameEntry::MyDataTable->IsCachedDataTableRow()) ShowDamagedFilesNotice();
    });

    HotFixComponent& hotFix = *MyGameEntry::MyHotFix;
    if (!hotFix.EnableHotFix) {
        StandInForScript();
    } else if (!hotFix.IsEnterHotFix && !Guard([&] { hotFix.HotfixStart(); })) {
        return ShowDamagedFilesNotice();
    }
    Fire<RequestInitGameDataEventArgs>();
}

void ProcedureInitGameData::StandInForScript() {
    Subscribe<RequestInitGameDataEventArgs>([] {
        Fire<RequestStartCacheDataTableRowEventArgs>();
        if (MyGameEntry::MyDataTable->IsCachedDataTableRow()) Fire<ReadyInitGameDataEventArgs>();
    });
    Subscribe<ReadyInitGameDataFinishedEventArgs>([] { Fire<StartInitGameDataEventArgs>(); });
    Subscribe<InitGameDataFinishedEventArgs>([] { Fire<RequestStartGameEventArgs>(); });
}

void ProcedureInitGameData::OnLeave(bool) { EngineLog::Info("离开ProcedureInitGameData流程"); }

}  // namespace orv
