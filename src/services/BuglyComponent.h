#pragma once

#include <memory>

#include "framework/Component.h"
#include "services/providers/CrashService.h"

namespace orv {

/// Sets up crash reporting, and notes the milestones of start-up so that a report shows how far the game had come.
class BuglyComponent : public Component<BuglyComponent> {
public:
    /// The device and build details of a report.
    CrashDetails MyLogCallbackExtrasHandler() const;

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Initialise();
    Routine ConfigureNextFrame();

    std::shared_ptr<CrashService> m_service;
    /// Gathered once on the main thread, as a report may be made on any.
    CrashDetails m_details;
};

}  // namespace orv
