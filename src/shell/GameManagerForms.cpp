/*
 * Keeps count of which forms are loading or open and how much height the open tips take, and
 * answers questions from that. StartForms hooks up the handlers that maintain both records. A form
 * loaded from scratch enters CachedUIFormIdSet under its serial id as waiting, turns opened on
 * success, and leaves on closing or failure; the queries only search the values of that map. The
 * same handlers pass requested tips and system messages on to whoever shows them, and refit the
 * camera when the screen resolution changes. The lookups for equipment size and colour touch none
 * of this state.
 */
#include <ranges>

#include "common/MyGameEntry.h"
#include "common/Tools.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "events/FlowEvents.h"
#include "framework/UIComponent.h"
#include "shell/GameManagerComponent.h"
#include "shell/UIAutoFillAdaptationComponent.h"
#include "ui/UGuiForm.h"

namespace orv {
namespace {

// Membership is decided by this list alone and not by the group a form is opened in. It governs
// both CloseAllMiddleUIForms and NotHasMiddleUIForm, so a form added here is closed with the
// others and also counts as one that is in the way.
constexpr UIFormId MiddleUIFormSet[] = {
    UIFormId::StoreHouseUIForm,          UIFormId::SoulHealerUIForm,
    UIFormId::ScrollFavourUIForm,        UIFormId::SoulSacrificeUIForm,
    UIFormId::GroceriesUIForm,           UIFormId::SmithyUIForm,
    UIFormId::MergeEquipmentUIForm,      UIFormId::InlayEquipmentUIForm,
    UIFormId::StrengthenEquipmentUIForm, UIFormId::AddSlotEquipmentUIForm,
    UIFormId::WashEquipmentUIForm,       UIFormId::ForgeEquipmentUIForm,
    UIFormId::RecastEquipmentUIForm,     UIFormId::DealerUIForm,
    UIFormId::HeroSkillUIForm,           UIFormId::AutoBattleSettingUIForm,
    UIFormId::RandomEventCommonUIForm,   UIFormId::HeroBattlePropUIForm,
};

constexpr int EquipmentDefaultSize = 32;
// A type without an entry here gets EquipmentDefaultSize from GetEquipmentIconSize.
const std::map<EquipmentType, int> EquipmentIconSizeSet = {
    {EquipmentType::Helmet, 62},   {EquipmentType::Armor, 67},    {EquipmentType::Shoulder, 52},
    {EquipmentType::Arm, 62},      {EquipmentType::Feet, 62},     {EquipmentType::Melee, 44},
    {EquipmentType::Sword, 44},    {EquipmentType::Dagger, 52},   {EquipmentType::Shield, 62},
    {EquipmentType::Staff, 44},    {EquipmentType::Ring, 62},     {EquipmentType::NeckLace, 44},
    {EquipmentType::Talisman, 62}, {EquipmentType::AngelEye, 44},
};

// Holds just the opening half of the rich-text tag; the closing half is added where the message is
// put together in StartForms.
const std::map<SystemMessageType, const char*> SystemMessageTags = {
    {SystemMessageType::Null, "<color=#FFFFFF>"},         {SystemMessageType::World, "<color=#FFBF7E>"},
    {SystemMessageType::Geographical, "<color=#FF9D7E>"}, {SystemMessageType::Player, "<color=#7EF5FF>"},
    {SystemMessageType::Partner, "<color=#81FFC0>"},      {SystemMessageType::Enemy, "<color=#FFFFFF>"},
    {SystemMessageType::NPC, "<color=#FFFFFF>"},          {SystemMessageType::Gold, "<color=#FFE761>"},
    {SystemMessageType::Equipment, "<color=#9C81FF>"},    {SystemMessageType::Potion, "<color=#FF8275>"},
    {SystemMessageType::Gem, "<color=#61B1FF>"},          {SystemMessageType::GeneralRes, "<color=#FFFFFF>"},
    {SystemMessageType::RandomEvent, "<color=#FF99CD>"},  {SystemMessageType::Warn, "<color=#FF4040>"},
};

/// Shows at least 16 world units across and 32 down, with the world's y 4.5 at the top of the safe area.
void FitCamera() {
    const UIAutoFillAdaptationComponent& screen = *MyGameEntry::MyUIFill;
    const Vec2 pixels = screen.CachedResetResolution;
    const float ratio = pixels.y / pixels.x;
    Camera& camera = Stage::Current().GetCamera();
    // Half the width is HalfHeight / ratio, so 8 * ratio is the half height at which exactly 16
    // units fit across. At 1080x1920 the ratio is 1.78 and 8 * 1.78 = 14.2, so 16 wins and 18
    // units fit across. At 1080x2400 the ratio is 2.22, the half height becomes 17.8, and the
    // width is 16.
    camera.HalfHeight = std::max(16.f, 8 * ratio);
    // Position is the centre of the view, so the top edge lies HalfHeight above it. TopPercent is
    // used as a fraction of the full height: with a half height of 16 and 0.05 the centre is 4.5 -
    // 16 + 1.6 = -9.9, the top edge is 6.1, and 5% further down is 4.5.
    camera.Position.y = 4.5f - camera.HalfHeight + 2 * camera.HalfHeight * screen.Fit.TopPercent;
    EngineLog::Info("设置相机尺寸：{0}_ratio：{1}({2}x{3})", camera.HalfHeight, ratio, pixels.y, pixels.x);
}

}  // namespace

void GameManagerComponent::StartForms() {
    Subscribe<ReadyOpenUIFormEventArgs>([this](const ReadyOpenUIFormEventArgs& e) {
        // A form that was opened from the pool has an entry already, or has even closed again.
        if (!e.UIFormSeralId || !MyGameEntry::UI->IsLoadingUIForm(*e.UIFormSeralId)) return;
        // try_emplace leaves an entry that exists as it is, so an opened form cannot fall back to
        // waiting.
        CachedUIFormIdSet.try_emplace(*e.UIFormSeralId, false, e.UIForm);
    });
    Subscribe<OpenMyUIFormSuccessEventArgs>([this](const OpenMyUIFormSuccessEventArgs& e) {
        // Assignment covers both cases: it turns a waiting entry into an opened one, and makes the
        // entry for a pooled form that was never waiting.
        CachedUIFormIdSet[e.MyUGuiForm->SerialId()] = {true, e.MyUGuiForm->MyUIFormId};
    });
    Subscribe<CloseMyUIFormSuccessEventArgs>(
        [this](const CloseMyUIFormSuccessEventArgs& e) { CachedUIFormIdSet.erase(e.MyUGuiForm->SerialId()); });
    // Without this a form that failed to load would count as waiting for good.
    Subscribe<OpenUIFormFailureEventArgs>(
        [this](const OpenUIFormFailureEventArgs& e) { CachedUIFormIdSet.erase(e.SerialId); });
    Subscribe<RequestCloseAllMiddleUIFormEventArgs>(&GameManagerComponent::CloseAllMiddleUIForms);

    Subscribe<ReadyInitGameDataEventArgs>([this] { TipUIFormDatas.clear(); });
    // Entered on opening and taken out on closing under the same id, so that GetTipUIFormHeight
    // adds up open tips only.
    Subscribe<OpenTipUIFormSuccessEventArgs>(
        [this](const OpenTipUIFormSuccessEventArgs& e) { TipUIFormDatas.emplace(e.UIFormID, e.WindowHeight); });
    Subscribe<CloseTipUIFormSuccessEventArgs>(
        [this](const CloseTipUIFormSuccessEventArgs& e) { TipUIFormDatas.erase(e.UIFormID); });
    Subscribe<RequestShowTipEventArgs>([](const RequestShowTipEventArgs& e) {
        UIExtension::OpenUIForm(UIFormId::TipUIForm, TipUIFormData{e.TipContent});
    });

    Subscribe<RequestCreateSystemMessageEventArgs>([](const RequestCreateSystemMessageEventArgs& e) {
        // A type without a tag gives null, and its message goes out uncoloured. A Gold message "x"
        // becomes "<color=#FFE761>x</color>".
        const char* tag = ValueOr(SystemMessageTags, e.MessageType);
        Fire<RequestAddSystemMessageEventArgs>(tag ? tag + e.MessageContent + "</color>" : e.MessageContent);
    });
    // StartForms does not fit the camera itself; the first fit waits for this event.
    Subscribe<SetScreenResolutionSuccessEventArgs>([] { FitCamera(); });
}

void GameManagerComponent::CloseAllMiddleUIForms() {
    // Walks a copy, because closing a form leads to the handler that erases its entry, which would
    // invalidate an iterator into the map itself.
    for (const auto& [serialId, form] : std::map(CachedUIFormIdSet)) {
        // Forms still loading are passed over, so one of them may open after this call.
        if (form.Opened && Contains(MiddleUIFormSet, form.UIForm)) MyGameEntry::UI->CloseUIForm(serialId);
    }
}

bool GameManagerComponent::IsWaitingOpenUIForm(UIFormId uiformId) const {
    // Both fields have to match, so an opened instance of the same form does not count as waiting.
    return Contains(std::views::values(CachedUIFormIdSet), CachedUIFormData{false, uiformId});
}

bool GameManagerComponent::IsOpenedUIForm(UIFormId uiformId) const {
    return Contains(std::views::values(CachedUIFormIdSet), CachedUIFormData{true, uiformId});
}

bool GameManagerComponent::NotHasMiddleUIForm() const {
    // The first listed form that is found ends the search with false.
    return std::ranges::none_of(MiddleUIFormSet, [&](UIFormId id) { return IsWaitingOrOpened(id); });
}

float GameManagerComponent::GetTipUIFormHeight() const {
    float height = 0;
    // Tips of 80 and 120 give 200; with none open the height is 0.
    for (const auto& [serialId, tipHeight] : TipUIFormDatas) height += tipHeight;
    return height;
}

int GameManagerComponent::GetEquipmentIconSize(EquipmentType equipment) {
    return ValueOr(EquipmentIconSizeSet, equipment, EquipmentDefaultSize);
}

Color GameManagerComponent::GetEquipmentQualityColor(int qualityLevel) { return ColorTool::QualityColor(qualityLevel); }

Color GameManagerComponent::GetEquipmentQualityBackGroundColor(int qualityLevel) {
    return ColorTool::QualityBackGroundColor(qualityLevel);
}

}  // namespace orv
