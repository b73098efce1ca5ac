#pragma once

#include <memory>
#include <string>

#include "engine/Binder.h"
#include "framework/Component.h"

namespace orv {

class AnalyticsService;

/// Analytics. The player is named once, when the game data has been initialised. Nothing is sent from the editor.
class TapDBComponent : public Component<TapDBComponent> {
public:
    void FireEvent(const std::string& eventName, const std::string& properties);

    BIND_MEMBERS(Behaviour, Channel, IsCN)

    std::string Channel = "TapTap";
    bool IsCN = true;

protected:
    void OnStart() override;

private:
    void InitAllData();

    std::shared_ptr<AnalyticsService> m_service;
};

}  // namespace orv
