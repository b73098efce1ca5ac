#pragma once

#include <cstdint>

#include "shell/procedures/ProcedureBase.h"

namespace orv {

/// A form; its members are in UIFormId.h, which only the code that names one needs.
enum class UIFormId : std::uint8_t;

/// A procedure that runs for as long as its scene is loaded.
class SceneProcedure : public ProcedureBase {
protected:
    /// The scene is a dead end without its form, so a failed load offers a restart.
    void OpenSceneForm(UIFormId id);
    /// Also takes the loading panel away once the form is there.
    void OpenBehindLoadingPanel(UIFormId id);
};

class ProcedureLogin : public SceneProcedure {
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;
};

class ProcedureSelectHero : public SceneProcedure {
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;
    void LeaveFor(SceneId scene);
};

/// The game world, which is entered when the hero stands in it.
class ProcedureMain : public SceneProcedure {
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

    void OnRequestShowHeroEvent();
    void OnShowHeroSuccessEvent();
    void OnRequestBackMainEvent();
};

}  // namespace orv
