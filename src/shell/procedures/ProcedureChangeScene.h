#pragma once

#include "shell/procedures/ProcedureBase.h"

namespace orv {

struct LoadSceneFailureEventArgs;
struct LoadSceneSuccessEventArgs;
struct LoadSceneUpdateEventArgs;

/// Takes the old scene down completely, loads the one named in the procedures' shared data, and enters its procedure.
class ProcedureChangeScene : public ProcedureBase {
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

    void OnLoadSceneSuccess(const LoadSceneSuccessEventArgs& e);
    void OnLoadSceneFailure(const LoadSceneFailureEventArgs& e);
    void OnLoadSceneUpdate(const LoadSceneUpdateEventArgs& e);

    int m_BackgroundMusicId = 0;
};

}  // namespace orv
