// Requests about single pieces of equipment: wearing, workshop operations and the collection.
#pragma once

#include <cstdint>

#include "engine/OrderedMap.h"
#include "framework/Event.h"

namespace orv {

// Wearing and creating.

struct RequestEquipEquipmentEventArgs : Event<RequestEquipEquipmentEventArgs> {
    std::int64_t ResID{};
    bool PlaySound{};
};

struct RequestTakeDownEquipmentEventArgs : Event<RequestTakeDownEquipmentEventArgs> {
    std::int64_t ResID{};
};

struct HeroEquipEquipmentSuccessEventArgs : Event<HeroEquipEquipmentSuccessEventArgs> {
    std::int64_t ResID{};
};

struct CreadEquipmentSuccessEventArgs : Event<CreadEquipmentSuccessEventArgs> {
    std::int64_t ResID{};
};

// Workshop operations. Their results are in WorkshopEvents.h.

/// The main piece gains a random attribute; the other is used up.
struct RequestMergeEquipmentEventArgs : Event<RequestMergeEquipmentEventArgs> {
    std::int64_t MainEquipmentResID{};
    std::int64_t MergeEquipmentResID{};
};

/// InlayGemSet maps the index of each changed slot to the resource id of its gem.
struct RequestInlayEquipmentEventArgs : Event<RequestInlayEquipmentEventArgs> {
    std::int64_t EquipmentResID{};
    OrderedMap<int, std::int64_t> InlayGemSet{};
};

struct RequestStrengthenEquipmentEventArgs : Event<RequestStrengthenEquipmentEventArgs> {
    std::int64_t EquipmentResID{};
};

struct RequestAddSlotEquipmentEventArgs : Event<RequestAddSlotEquipmentEventArgs> {
    std::int64_t EquipmentResID{};
    int ConsumeGeneralDataRowID{};
};

struct RequestWashEquipmentEventArgs : Event<RequestWashEquipmentEventArgs> {
    std::int64_t EquipmentResID{};
};

struct RequestForgeEquipmentEventArgs : Event<RequestForgeEquipmentEventArgs> {
    std::int64_t EquipmentResID{};
};

struct RequestRecastEquipmentEventArgs : Event<RequestRecastEquipmentEventArgs> {
    std::int64_t EquipmentResID{};
};

/// Makes the product of a row of the MadeConfig table.
struct RequestMadeResEventArgs : Event<RequestMadeResEventArgs> {
    int MadeID{};
};

// The collection.

struct RequestClaimEquipmentCollectRewardEventArgs : Event<RequestClaimEquipmentCollectRewardEventArgs> {
    int EquipmentDataRowID{};
};

struct RequestSetEquipmentCollectLockStatusEventArgs : Event<RequestSetEquipmentCollectLockStatusEventArgs> {
    int EquipmentDataRowID{};
    bool LockStatus{};
};

// Game-master commands, applied to every worn piece.

struct RequestEquipmentStrengthenAddEventArgs : Event<RequestEquipmentStrengthenAddEventArgs> {};
struct RequestEquipmentStrengthenMinusEventArgs : Event<RequestEquipmentStrengthenMinusEventArgs> {};
struct RequestEquipmentQualityAddEventArgs : Event<RequestEquipmentQualityAddEventArgs> {};
struct RequestEquipmentQualityMinusEventArgs : Event<RequestEquipmentQualityMinusEventArgs> {};
struct RequestEquipmentStarAddEventArgs : Event<RequestEquipmentStarAddEventArgs> {};
struct RequestEquipmentStarMinusEventArgs : Event<RequestEquipmentStarMinusEventArgs> {};
struct RequestEquipmentPropertiesAddEventArgs : Event<RequestEquipmentPropertiesAddEventArgs> {};
struct RequestEquipmentPropertiesMinusEventArgs : Event<RequestEquipmentPropertiesMinusEventArgs> {};
struct RequestEquipmentSlotAddEventArgs : Event<RequestEquipmentSlotAddEventArgs> {};
struct RequestEquipmentSlotMinusEventArgs : Event<RequestEquipmentSlotMinusEventArgs> {};

struct RequestSetInlayDataEventArgs : Event<RequestSetInlayDataEventArgs> {
    int GemDataRowID{};
};

}  // namespace orv
