#pragma once

#include <string>

#include "framework/Component.h"

namespace orv {

/// Who the player is while no account is logged in.
class DeviceIDComponent : public Component<DeviceIDComponent> {
public:
    std::string DeviceID;

    // Kept though nothing calls it: a second way to tell the device, beside its id.
    /// The hardware address of "en0", else of any interface, else the device id.
    std::string GetMacAddress() const;

protected:
    void OnCreated() override;
};

}  // namespace orv
