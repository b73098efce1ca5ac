#pragma once

#include "shell/procedures/ProcedureBase.h"

namespace orv {

/// The game's side of the start-up handshake, in which the script has the tables cached, the components prepared and
/// the save loaded, in that order. Without the script module the procedure takes the script's side too.
class ProcedureInitGameData : public ProcedureBase {
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;
    void StandInForScript();
};

}  // namespace orv
