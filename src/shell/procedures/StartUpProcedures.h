#pragma once

#include "shell/procedures/ProcedureBase.h"

namespace orv {

/// Applies the stored settings, and reads what the package carries for the start-up.
class ProcedureLaunch : public ProcedureBase {
public:
    // Kept though nothing calls it: see ProcedureBase::UseNativeDialog.
    bool UseNativeDialog() const override { return true; }

private:
    void OnEnter() override;
    void OnUpdate(float, float) override;
};

/// Picks the way on by the resource mode.
class ProcedureSplash : public ProcedureBase {
public:
    // Kept though nothing calls it: see ProcedureBase::UseNativeDialog.
    bool UseNativeDialog() const override { return true; }

private:
    void OnUpdate(float, float) override;
};

/// Waits for the script module to load. A failure is the loader's to report.
class ProcedureUpdateHotFix : public ProcedureBase {
    void OnEnter() override;
    void OnUpdate(float, float) override;

    bool m_changeToPreload = false;
};

/// An idle phase that nothing changes to.
class ProcedureHotFixLocal : public ProcedureBase {
public:
    // Kept though nothing calls it: see ProcedureBase::UseNativeDialog.
    bool UseNativeDialog() const override { return true; }
};

}  // namespace orv
