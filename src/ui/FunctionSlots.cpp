/*
 * Draws quick slots from the state that FunctionSlots keeps, looked up by grid number. ContentOf
 * turns a slot into an icon and a count for both classes. The button fires a request when clicked
 * and refreshes its cool-down in every frame; the picker row hands its clicks to callbacks and
 * changes only in SetData.
 */
#include "ui/FunctionSlots.h"

#include "battle/HeroBaseEntity.h"
#include "common/MyGameEntry.h"
#include "engine/Log.h"
#include "events/BagEvents.h"
#include "presentation/ItemView.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/FunctionSlots.h"
#include "state/Skills.h"

namespace orv {
namespace {

struct SlotContent {
    Sprite icon;
    /// The units in the bag, or the skill's level.
    int count = 0;
};

/// An item that was never owned counts 0, and one without a row has no icon.
SlotContent ContentOf(const HeroFunctionSlotData& slot) {
    // Potions and consumables share this: the icon comes from the table row, the count from the
    // bag through the owned item's ResID.
    const auto stack = [&](ResType res, const auto* owned) {
        return SlotContent{ItemView::Of(res, slot.TargetID).Icon, owned ? Bag::GetBagResCount(owned->ResID) : 0};
    };
    const ResComponent& registry = Registry();
    switch (slot.FunctionType) {
        case FunctionSlotType::Skill:
            return {FindIcon(Format("Hero_Skill_{0}", slot.TargetID)), Skills::GetHeroSkillLevel(slot.TargetID)};
        case FunctionSlotType::Potion: return stack(ResType::Potion, registry.GetPotionDataByDataRowID(slot.TargetID));
        case FunctionSlotType::Consumable:
            return stack(ResType::GeneralRes, registry.GetGeneralResDataByDataRowID(slot.TargetID));
        default: return {};
    }
}

}  // namespace

REGISTER_BEHAVIOUR(FunctionSlotButtonItem);
REGISTER_BEHAVIOUR(FunctionSlotItem);

void FunctionSlotButtonItem::OnCreated() {
    // The grid number is read at the click, so this one handler stays right when SetData gives the
    // button another slot.
    m_btnFunction->Clicked.Add([this] { Fire<RequestEnableHeroFunctionSlotEventArgs>(m_gridNumber); });
}

void FunctionSlotButtonItem::SetData(int gridNumber) {
    m_gridNumber = gridNumber;
    const HeroFunctionSlotData* data = FunctionSlots::GetFunctionSlotData(gridNumber);
    if (!data) EngineLog::Error("找不到编号为：{0}的功能槽数据！", gridNumber);
    // A missing slot is logged and replaced by a default one, so the data of the slot shown before
    // does not stay.
    m_functionSlotData = data ? *data : HeroFunctionSlotData{};
    // An Error while filling ends here, so one bad slot does not keep the caller from filling the
    // next buttons.
    try {
        Fill();
    } catch (const Error& error) {
        EngineLog::Error("功能槽设置数据异常：{0},堆栈跟踪：{1}", error.what(), error.StackTrace());
    }
}

// UpdateStatus comes last on purpose: for a skill it replaces the colour chosen here by level, and
// it draws the cool-down again after the Clear.
void FunctionSlotButtonItem::Fill() {
    const FunctionSlotType type = m_functionSlotData.FunctionType;
    const SlotContent content = ContentOf(m_functionSlotData);
    m_count = content.count;

    FitIcon(*m_imgIcon, content.icon, m_iconSize);
    m_imgIcon->SetActive(type != FunctionSlotType::Null);
    m_imgIcon->SetColor(m_count > 0 ? Colors::White : m_colorIconDisable);
    m_txtCount->SetActive(type == FunctionSlotType::Potion || type == FunctionSlotType::Consumable);
    m_txtCount->SetText(m_count > 0 ? Format("x{0}", m_count) : "0");
    m_txtCount->SetColor(m_count > 0 ? Colors::White : Colors::Grey);
    m_cooldown->Clear();
    UpdateStatus(true);
}

// The cool-down is redrawn in every frame, but whether the hero can use the skill is asked only
// about every 0.1 seconds.
void FunctionSlotButtonItem::OnFrame() { UpdateStatus(m_updateSkillStatusTime.Tick(Time::DeltaTime())); }

void FunctionSlotButtonItem::UpdateStatus(bool checkSkill) {
    const int target = m_functionSlotData.TargetID;
    if (m_functionSlotData.FunctionType == FunctionSlotType::Potion && m_count > 0) m_cooldown->ShowPotion(target);
    if (m_functionSlotData.FunctionType != FunctionSlotType::Skill) return;

    if (checkSkill) {
        // Without a hero the skill is shown as disabled.
        const HeroBaseEntity* hero = State().Hero();
        m_imgIcon->SetColor(hero && hero->CanEnableSkill(target) ? Colors::White : m_colorIconDisable);
    }
    if (Skills::SkillCDTimeIsReady(target)) return m_cooldown->Clear();
    m_cooldown->Show(Skills::GetSkillCDTimePercent(target), Skills::GetSkillSurplusCDTime(target));
}

void FunctionSlotItem::OnCreated() {
    m_btnAdd->Clicked.Add([this] {
        // Calls a copy, so the callback may replace or clear DOnClickedAdd while it runs. An unset
        // callback is skipped.
        if (const auto callback = DOnClickedAdd) callback(m_gridNumber);
    });
    m_btnClear->Clicked.Add([this] {
        if (const auto callback = DOnClickedClear) callback(m_gridNumber);
    });
}

void FunctionSlotItem::SetData(int gridNumber) {
    m_gridNumber = gridNumber;
    // Grid numbers start at 0 and the shown ones at 1: slot 0 reads "1".
    m_txtNumber->SetText(ToText(gridNumber + 1));
    const HeroFunctionSlotData* data = FunctionSlots::GetFunctionSlotData(gridNumber);
    // A slot without data and a slot of type Null both count as empty and show the add icon.
    const bool isFilled = data && data->FunctionType != FunctionSlotType::Null;
    m_imgAddIcon->SetActive(!isFilled);
    m_imgIcon->SetActive(isFilled);
    if (!isFilled) return;

    const SlotContent content = ContentOf(*data);
    FitIcon(*m_imgIcon, content.icon, m_iconSize);
    m_imgIcon->SetColor(content.count > 0 ? Colors::White : Colors::Grey);
}

}  // namespace orv
