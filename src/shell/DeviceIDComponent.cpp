/*
 * Takes the device id once, when the component is created; GetMacAddress falls back on that stored
 * id when the device lists no interface.
 */
#include "shell/DeviceIDComponent.h"

#include "engine/Binder.h"
#include "engine/Device.h"

namespace orv {

REGISTER_BEHAVIOUR(DeviceIDComponent);

void DeviceIDComponent::OnCreated() { DeviceID = Device::UniqueIdentifier(); }

std::string DeviceIDComponent::GetMacAddress() const {
    const auto interfaces = Device::HardwareAddresses();
    for (const auto& [name, address] : interfaces) {
        if (name == "en0") return address;
    }
    return interfaces.empty() ? DeviceID : interfaces.front().second;
}

}  // namespace orv
