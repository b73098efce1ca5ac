/*
 * Shows the saved auto-battle settings and turns taps and typed numbers into request events. Two
 * constant tables drive most of the form: a row names the nodes to bind, points at the field of
 * AutoBattleData to read and holds the function that fires the request. No handler here writes a
 * setting itself. The changed events subscribed in OnOpen redraw the switch marks, the skills and
 * the list of perks from the saved state. The thresholds have no such event, so OnEndEdit puts the
 * saved value back into its field.
 */
#include "common/MyGameEntry.h"
#include "engine/controls/InputField.h"
#include "events/BagEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WindowEvents.h"
#include "framework/Localize.h"
#include "presentation/ItemView.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/Skills.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"

namespace orv {
namespace {

// Read-only, so a change has to go out as a request.
const AutoBattleData& Settings() { return State().AutoData(); }

// Request stands alone in the template list so that a table row names just the event. The type of
// the value is deduced from the function pointer that the row stores: bool for a switch, float for
// a threshold.
template <class Request>
void Ask(auto value) {
    Fire<Request>(value);
}

/// A switch of the form: its nodes, the saved value, and the request that changes it.
struct SwitchSetting {
    const char *ButtonName, *MarkName;
    // Names a field without holding its value: Settings().*Value reads what is saved at that
    // moment.
    bool AutoBattleData::*Value;
    void (*Request)(bool);
};

// The index of a row ties the parts together: Bind puts the button and the mark of row i into slot
// i, and UpdateSwitches sets mark i from row i. A new row is thereby bound, clickable and drawn,
// but its changed event must also join the list in OnOpen, or the mark will not follow a change.
constexpr SwitchSetting Switches[] = {
    {"m_btnHp", "m_goHpStatus", &AutoBattleData::AutoDrinkHpPotionStatus,
     Ask<RequestSetAutoDrinkHpPotionStatusEventArgs>},
    {"m_btnMp", "m_goMpStatus", &AutoBattleData::AutoDrinkMpPotionStatus,
     Ask<RequestSetAutoDrinkMpPotionStatusEventArgs>},
    {"m_btnSatiety", "m_goSatietyStatus", &AutoBattleData::AutoFeedSatietyStatus,
     Ask<RequestSetAutoFeedSatietyStatusEventArgs>},
    {"m_btnEnterStrongholdStatus", "m_goEnterStrongholdStatus", &AutoBattleData::EnterStrongholdStopAutoBattle,
     Ask<RequestSetEnterStrongholdStopAutoBattleEventArgs>},
    {"m_btnDeathStopAutoBattleStatus", "m_goDeathStopAutoBattleStatus", &AutoBattleData::DeathStopAutoBattleStatus,
     Ask<RequestSetDeathStopAutoBattleEventArgs>},
    {"m_btnRandomEventStopAutoBattleStatus", "m_goRandomEventAutoStopStatus",
     &AutoBattleData::RandomEventStopAutoBattle, Ask<RequestSetRandomEventStopAutoBattleEventArgs>},
};

/// A fraction that the player types as a percentage.
struct ThresholdSetting {
    const char* InputName;
    float AutoBattleData::*Value;
    void (*Request)(float);

    // The saved value is a fraction, so 0.5 is shown as 50.
    void Show(InputField& input) const { input.SetText(ToText(Settings().*Value * 100)); }

    // Text that is no number sends no request. A number is held between 0 and 100 before it is
    // divided, so 250 asks for 1, -5 for 0 and 40 for 0.4.
    void OnEndEdit(InputField& input) const {
        if (const std::optional<float> percent = ParseFloat(input.GetText())) Request(Clamp(*percent, 0, 100) / 100);
        // Shows what is saved now and not what was typed, so unusable text gives way to the value
        // in force.
        Show(input);
    }
};

constexpr ThresholdSetting Thresholds[] = {
    {"m_inputHp", &AutoBattleData::AutoDrinkHpPotionPercentThreshold,
     Ask<RequestSetAutoDrinkHpPotionPercentThresholdEventArgs>},
    {"m_inputMp", &AutoBattleData::AutoDrinkMpPotionPercentThreshold,
     Ask<RequestSetAutoDrinkMpPotionPercentThresholdEventArgs>},
    {"m_inputSatiety", &AutoBattleData::AutoFeedSatietyPercentThreshold,
     Ask<RequestSetAutoFeedSatietyPercentThresholdEventArgs>},
};

}  // namespace

/// An active skill. A tap switches whether auto battle fires it.
class HeroSkillStatusItem : public Behaviour {
public:
    // The ID has to be stored before the last line, because AutoFires reads it. The same ID builds
    // the keys: skill 3 looks for Hero_Skill_3 and Hero_SkillName_3.
    void SetData(int skillID) {
        m_skillID = skillID;
        m_imgIcon->SetSprite(FindIcon(Format("Hero_Skill_{0}", skillID)));
        m_txtName->SetText(Localize(Format("Hero_SkillName_{0}", skillID)));
        m_goDisable->SetActive(!AutoFires());
    }

    BIND_MEMBERS(Behaviour, m_btnStatus, m_imgIcon, m_txtName, m_goDisable)

private:
    void OnCreated() override {
        // Both the ID and the present state are read at the tap, so an item that SetData has given
        // another skill asks for the right one. The item does not redraw itself; the form refills
        // the list when the changed event comes.
        OnClickWithSound(*m_btnStatus,
                         [this] { Fire<RequestSetHeroSkillAutoFireStatusEventArgs>(m_skillID, !AutoFires()); });
    }

    bool AutoFires() const { return Skills::HeroSkillAutoFireStatus(m_skillID); }

    Button* m_btnStatus{};
    Image* m_imgIcon{};
    Text* m_txtName{};
    Node* m_goDisable{};
    int m_skillID{};
};
REGISTER_BEHAVIOUR(HeroSkillStatusItem);

/// One place in the order in which souls go to perks by themselves.
class AutoSoulSacrificeSettingItem : public Behaviour {
public:
    // Perk and status are kept because the click handlers read them later, long after data may be
    // gone.
    void SetData(const AutoSoulSacrificeData& data) {
        m_sacrifice = data.SoulSacrifice;
        m_status = data.Status;
        // An entry that is switched off stays in the list and is greyed, icon and name alike.
        const Color shade = m_status ? Colors::White : Color{0.5f, 0.5f, 0.5f, 1};
        m_imgIcon->SetSprite(Sprite::Load(Format("Perk/Perk_{0}", m_sacrifice)));
        m_imgIcon->SetColor(shade);
        m_txtName->SetText(Localize(EnumName(m_sacrifice)));
        m_txtName->SetColor(shade);
        m_txtStatus->SetText(Localize(m_status ? "Enabled" : "Disable"));
        m_btnStatus->GetNode().Require<Image>().SetSprite(
            Sprite::Load(m_status ? "Common/ButtonGreen" : "Common/ButtonGrey"));
    }

    BIND_MEMBERS(Behaviour, m_imgIcon, m_txtName, m_btnUp, m_btnDown, m_btnStatus, m_txtStatus)

private:
    void OnCreated() override {
        // The flag is the direction, true for up. An item does not know its own place, so it names
        // the perk and leaves the ends of the list to whoever handles the request.
        OnClickWithSound(*m_btnUp, [this] { Fire<RequestSetAutoSoulSacrificePriorityEventArgs>(m_sacrifice, true); });
        OnClickWithSound(*m_btnDown,
                         [this] { Fire<RequestSetAutoSoulSacrificePriorityEventArgs>(m_sacrifice, false); });
        OnClickWithSound(*m_btnStatus,
                         [this] { Fire<RequestSetAutoSoulSacrificeStatusEventArgs>(m_sacrifice, !m_status); });
    }

    Image* m_imgIcon{};
    Text *m_txtName{}, *m_txtStatus{};
    Button *m_btnUp{}, *m_btnDown{}, *m_btnStatus{};
    SoulSacrificeType m_sacrifice{};
    bool m_status{};
};
REGISTER_BEHAVIOUR(AutoSoulSacrificeSettingItem);

/// What auto battle uses, when it stops, which skills it fires and which perks it buys.
class AutoBattleSettingUIForm : public MiddleUIFormBase {
    // The names of switches and inputs come from the tables, so they are bound in loops beside the
    // fixed members.
    void Bind(Binder& binder) override {
        MiddleUIFormBase::Bind(binder);
        binder.Member("m_btnClose", m_btnClose);
        binder.Member("m_allSkillStatusSet", m_allSkillStatusSet);
        binder.Member("m_txtEmptySkillTip", m_txtEmptySkillTip);
        binder.Member("m_allSoulSacrificeSettingItemSet", m_allSoulSacrificeSettingItemSet);
        for (int i = 0; i < Count(Switches); ++i) {
            binder.Member(Switches[i].ButtonName, m_switchButtons[i]);
            binder.Member(Switches[i].MarkName, m_switchMarks[i]);
        }
        for (int i = 0; i < Count(Thresholds); ++i) binder.Member(Thresholds[i].InputName, m_inputs[i]);
    }

    void OnInit(const UserData& userData) override {
        MiddleUIFormBase::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
        for (int i = 0; i < Count(Switches); ++i) {
            // The handler holds a copy of the row and works out the wanted value at the click, as
            // the opposite of what is saved then.
            m_switchButtons[i]->Clicked.Add([setting = Switches[i]] { setting.Request(!(Settings().*setting.Value)); });
        }
        for (int i = 0; i < Count(Thresholds); ++i) {
            // The index is captured by value, since the loop is over when the event comes. The
            // text handed over is not needed: OnEndEdit reads the field itself.
            m_inputs[i]->EndEdit.Add([this, i](const std::string&) { Thresholds[i].OnEndEdit(*m_inputs[i]); });
        }
    }

    void OnOpen(const UserData& userData) override {
        MiddleUIFormBase::OnOpen(userData);
        Subscribe<AutoDrinkHpPotionStatusChangedEventArgs, AutoDrinkMpPotionStatusChangedEventArgs,
                  AutoFeedSatietyStatusChangedEventArgs, EnterStrongholdStopAutoBattleChangedEventArgs,
                  DeathStopAutoBattleStatusChangedEventArgs, RandomEventStopAutoBattleStatusChangedEventArgs>(
            &AutoBattleSettingUIForm::UpdateSwitches);
        // A newly studied skill can lengthen the list, so it causes a refill just as a changed
        // status does.
        Subscribe<HeroSkillAutoFireStatusChangedEventArgs, StudySkillSuccessEventArgs>(
            &AutoBattleSettingUIForm::UpdateSkillData);
        Subscribe<AutoSoulSacrificeDataChangedEventArgs>(&AutoBattleSettingUIForm::UpdateSoulSacrificeSetting);

        // The subscriptions report later changes only; these first draws take in whatever the
        // settings are at opening.
        for (int i = 0; i < Count(Thresholds); ++i) Thresholds[i].Show(*m_inputs[i]);
        UpdateSwitches();
        UpdateSkillData();
        UpdateSoulSacrificeSetting();
    }

    void UpdateSwitches() {
        // One handler serves all the switch events and redraws each mark, so it need not know
        // which setting changed.
        for (int i = 0; i < Count(Switches); ++i) m_switchMarks[i]->SetActive(Settings().*Switches[i].Value);
    }

    void UpdateSkillData() {
        std::vector<int> skills = Skills::GetHeroAllActiveSkillIDSet();
        // Sorting by ID keeps the skills in the same order at each refill, whatever order the
        // state returns them in.
        std::ranges::sort(skills);
        FillList(m_allSkillStatusSet, skills, &HeroSkillStatusItem::SetData);
        m_txtEmptySkillTip->SetActive(skills.empty());
    }

    void UpdateSoulSacrificeSetting() {
        FillList(m_allSoulSacrificeSettingItemSet, Settings().AllAutoSoulSacrificeDataSet,
                 &AutoSoulSacrificeSettingItem::SetData);
    }

    Button* m_btnClose{};
    std::array<Button*, std::size(Switches)> m_switchButtons{};
    std::array<Node*, std::size(Switches)> m_switchMarks{};
    std::array<InputField*, std::size(Thresholds)> m_inputs{};
    std::vector<HeroSkillStatusItem*> m_allSkillStatusSet;
    Node* m_txtEmptySkillTip{};
    std::vector<AutoSoulSacrificeSettingItem*> m_allSoulSacrificeSettingItemSet;
};
REGISTER_BEHAVIOUR(AutoBattleSettingUIForm);

}  // namespace orv
