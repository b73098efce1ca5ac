// Notices for the workshop forms, the equipment views and the battle-map panel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/Enums.h"
#include "engine/Math.h"
#include "framework/Event.h"

namespace orv {

// Requests to the open workshop form.

struct AddSelectEquipmentEventArgs : Event<AddSelectEquipmentEventArgs> {
    std::int64_t ResID{};
};

struct AddInlayGemToInlaySlotEventArgs : Event<AddInlayGemToInlaySlotEventArgs> {
    std::int64_t InlayGemResID{};
};

// Workshop forms opening and closing.

struct OpenAddSlotEquipmentUIFormSuccessEventArgs : Event<OpenAddSlotEquipmentUIFormSuccessEventArgs> {};
struct OpenForgeEquipmentUIFormSuccessEventArgs : Event<OpenForgeEquipmentUIFormSuccessEventArgs> {};
struct OpenInlayEquipmentUIFormSuccessEventArgs : Event<OpenInlayEquipmentUIFormSuccessEventArgs> {};
struct OpenMergeEquipmentUIFormSuccessEventArgs : Event<OpenMergeEquipmentUIFormSuccessEventArgs> {};
struct OpenRecastEquipmentUIFormSuccessEventArgs : Event<OpenRecastEquipmentUIFormSuccessEventArgs> {};
struct OpenStrengthenEquipmentUIFormSuccessEventArgs : Event<OpenStrengthenEquipmentUIFormSuccessEventArgs> {};
struct OpenWashEquipmentUIFormSuccessEventArgs : Event<OpenWashEquipmentUIFormSuccessEventArgs> {};
struct CloseAddSlotEquipmentUIFormSuccessEventArgs : Event<CloseAddSlotEquipmentUIFormSuccessEventArgs> {};
struct CloseInlayEquipmentUIFormSuccessEventArgs : Event<CloseInlayEquipmentUIFormSuccessEventArgs> {};
struct CloseMergeEquipmentUIFormSuccessEventArgs : Event<CloseMergeEquipmentUIFormSuccessEventArgs> {};

/// The forge, recast and wash forms close without a notice.
struct CloseStrengthenEquipmentUIFormSuccessEventArgs : Event<CloseStrengthenEquipmentUIFormSuccessEventArgs> {};

// Results of workshop operations.

struct MergeEquipmentSuccessEventArgs : Event<MergeEquipmentSuccessEventArgs> {};
struct MergeEquipmentFailEventArgs : Event<MergeEquipmentFailEventArgs> {};
struct InlayEquipmentSuccessEventArgs : Event<InlayEquipmentSuccessEventArgs> {};
struct InlayEquipmentFailEventArgs : Event<InlayEquipmentFailEventArgs> {};
struct StrengthenEquipmentSuccessEventArgs : Event<StrengthenEquipmentSuccessEventArgs> {};

/// The attempt failed by chance; its cost was paid.
struct StrengthenEquipmentFailEventArgs : Event<StrengthenEquipmentFailEventArgs> {};

struct AddSlotEquipmentSuccessEventArgs : Event<AddSlotEquipmentSuccessEventArgs> {};
struct WashEquipmentSuccessEventArgs : Event<WashEquipmentSuccessEventArgs> {};
struct ForgeEquipmentSuccessEventArgs : Event<ForgeEquipmentSuccessEventArgs> {};
struct RecastEquipmentSuccessEventArgs : Event<RecastEquipmentSuccessEventArgs> {};

// Worn equipment.

/// ResID is the piece put on or taken off. Replacing a piece fires this twice.
struct HeroBodyEquipmentChangedEventArgs : Event<HeroBodyEquipmentChangedEventArgs> {
    EquipPartType Position{};
    std::int64_t ResID{};
};

struct RequestUpdateEquipmentUIFormDataEventArgs : Event<RequestUpdateEquipmentUIFormDataEventArgs> {};

// The battle-map panel.

struct HeroHpChangedEventArgs : Event<HeroHpChangedEventArgs> {
    int OldValue{};
    int NewValue{};
};

struct HeroMpChangedEventArgs : Event<HeroMpChangedEventArgs> {
    int OldValue{};
    int NewValue{};
};

struct EnemyHpChangedEventArgs : Event<EnemyHpChangedEventArgs> {
    int OldValue{};
    int NewValue{};
};

struct RequestUpdateHeroPropertiesUIDataEventArgs : Event<RequestUpdateHeroPropertiesUIDataEventArgs> {};

/// The panel answers at once in the data node "BattleMapUIPanelStatus": true when it is idle.
struct EnquireBattleMapUIPanelStatusEventArgs : Event<EnquireBattleMapUIPanelStatusEventArgs> {};

/// Shows the message panel. A button appears only when its callback is set.
struct RequestShowBackGroundPanelUIEventArgs : Event<RequestShowBackGroundPanelUIEventArgs> {
    std::string Content{};
    std::string ConfirmButtonName{};
    std::string CancelButtonName{};
    std::function<void()> ClickedConfirmCallBack{};
    std::function<void()> ClickedCancelCallBack{};
};

struct RequestCloseBackGroundPanelUIEventArgs : Event<RequestCloseBackGroundPanelUIEventArgs> {};

/// Asks whether the go-home scroll in that grid may be used now.
struct RequestBackHomeEventArgs : Event<RequestBackHomeEventArgs> {
    std::int64_t ResID{};
    int GridNumber{};
};

/// Counts DelayTime seconds down, then calls back. A later countdown replaces it, unfinished.
struct RequestDelayWaitEventArgs : Event<RequestDelayWaitEventArgs> {
    std::string DelayWaitTips{};
    int DelayTime{};
    std::function<void()> CallBack{};
};

/// A scroll has dropped at that world position.
struct RequestShowScrollSelectPanelEventArgs : Event<RequestShowScrollSelectPanelEventArgs> {
    Vec2 Position{};
};

struct SelectScrollSuccessEventArgs : Event<SelectScrollSuccessEventArgs> {};

}  // namespace orv
