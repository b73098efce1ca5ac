#pragma once

#include <string>
#include <vector>

#include "engine/controls/ScrollView.h"
#include "presentation/ResSlotItem.h"
#include "ui/ChildWindowBase.h"
#include "ui/FunctionSlots.h"
#include "ui/HeroProperties.h"

namespace orv {

class EnemyBaseEntity;
struct AddSystemMessageSuccessEventArgs;
struct ShowEnemySuccessEventArgs;

/// The window that is always shown between the map and the tabs: the hero with its equipment and values, power, the
/// quick slots and town shortcuts, the auto-battle switch, and the latest line of the log.
class HeroInfoWindow : public ChildWindowBase {
public:
    void Initia() override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(const UserData& userData) override;

    BIND_MEMBERS(ChildWindowBase, m_txtName, m_txtTime, m_txtMessage, m_goHeroSet, m_equipmentSlots,
                 m_goPropertiesInfoPanel, m_goSoulSacrificeInfoPanel, m_goEnemyPropertiesInfoPanel, m_btnPower,
                 m_txtPowerValue, m_imgPowerProgress, m_imgPowerCDProgress, m_btnSkill, m_btnAutoSetting,
                 m_btnSoulSacrifice, m_goSoulSacrificeOn, m_btnAuto, m_goAutoOn, m_goAutoBattleIcon,
                 m_goAutoBattleIcon2, m_functionSlotSet, m_srFunctionSlot, m_goFunctionPanelSet,
                 m_btnSwitchFunctionPanel, m_btnStoreHouse, m_btnSoulHealer, m_btnGroceries, m_btnSmithy, m_btnGM,
                 m_btnSamsara, m_goGMPanel, m_messageDelayFadeTime, m_messageFadeTime)

private:
    void SubscribeToState();

    void UpdateName();
    void UpdateEquipment();
    void UpdateProperties() { m_goPropertiesInfoPanel->UpdateUIData(); }
    void UpdateInfoPanelStatus();
    void UpdateAutoBattle();
    void UpdatePower();
    void UpdateTimes();
    void UpdateFunctionSlots();
    void UpdateFunctionPanel();

    void OnShowEnemySuccessEvent(const ShowEnemySuccessEventArgs& e);
    void OnAddSystemMessageSuccessEvent(const AddSystemMessageSuccessEventArgs& e);
    Routine ExcuteMessageFade(std::string message);

    Text *m_txtName{}, *m_txtTime{}, *m_txtMessage{};
    /// In the order of HeroProfessionType.
    std::vector<Node*> m_goHeroSet;
    /// The GridNumber of each is its EquipPartType, and its child "Icon" stands for the bare part.
    std::vector<ResSlotItem*> m_equipmentSlots;
    HeroPropertiesPanel* m_goPropertiesInfoPanel{};
    SoulSacrificeSummary* m_goSoulSacrificeInfoPanel{};
    EnemyPropertiesPanel* m_goEnemyPropertiesInfoPanel{};

    Button* m_btnPower{};
    Text* m_txtPowerValue{};
    Image *m_imgPowerProgress{}, *m_imgPowerCDProgress{};
    Button *m_btnSkill{}, *m_btnAutoSetting{}, *m_btnSoulSacrifice{}, *m_btnAuto{};
    Node *m_goSoulSacrificeOn{}, *m_goAutoOn{}, *m_goAutoBattleIcon{}, *m_goAutoBattleIcon2{};

    std::vector<FunctionSlotButtonItem*> m_functionSlotSet;
    ScrollView* m_srFunctionSlot{};
    std::vector<Node*> m_goFunctionPanelSet;
    Button *m_btnSwitchFunctionPanel{}, *m_btnStoreHouse{}, *m_btnSoulHealer{}, *m_btnGroceries{}, *m_btnSmithy{};

    Button *m_btnGM{}, *m_btnSamsara{};
    Node* m_goGMPanel{};
    /// Only ever set for a game master.
    Handle<EnemyBaseEntity> m_enemy;

    float m_messageDelayFadeTime = 5, m_messageFadeTime = 3;
    RoutineHandle m_corMessageFade;
    RefreshTimer m_updateTime{0.2f};
};

}  // namespace orv
