#pragma once

#include <array>
#include <vector>

#include "presentation/behaviours/Fitters.h"
#include "ui/ChildWindowBase.h"
#include "ui/FormTools.h"
#include "ui/UGuiForm.h"

namespace orv {

struct HeroGoldCountChangedEventArgs;
struct OpenWindowChildUIFormSuccessEventArgs;

/// The main screen: the purse and the side buttons over the map, the hero info window, and seven tab windows of which
/// one is shown. Once all its windows have opened, it shows the saved tab and asks for the hero.
class MainUIForm : public UGuiForm {
public:
    static constexpr int TabCount = 7;

    /// Saves the choice. An index that names no tab hides them all.
    void ShowWindow(int index);

    BIND_MEMBERS(UGuiForm, m_txtGold, m_txtSoul, m_txtScrollSet, m_txtOnlineIncomeBuffTime, m_txtOnlineRewardTime,
                 m_layoutItemSet, m_btnBattleProp, m_btnOnlineReward, m_btnBtnTurnTable, m_btnSignIn, m_btnMailBox,
                 m_btnSetting, m_goSignInRedPoint, m_goMailBoxRedPoint, m_goLogRedPoint, m_goTaskRedPoint, m_acGold,
                 m_goldAnimationTime)

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

private:
    /// Where a window goes, and the window once it has loaded.
    struct Berth {
        Node* parent{};
        ChildWindowBase* window{};
        bool isOpen = false;
        /// Its window has no frame update of its own.
        bool updatesNothing = false;
    };

    void OpenWindow(int berthIndex);
    void OnOpenWindowChildUIFormSuccessEvent(const OpenWindowChildUIFormSuccessEventArgs& e);

    void OnHeroGoldCountChangedEvent(const HeroGoldCountChangedEventArgs& e);
    Routine ExcuteShowGoldValue(std::int64_t from, std::int64_t to);
    void ShowGold(std::int64_t gold);
    void UpdateScrollInfo();
    /// The row of scrolls taken gives way to the scroll choice, which covers the road from its height.
    void ShowScrollRow(bool show);
    void UpdateSoulInfo();
    void UpdateLayoutItem();
    void UpdateLogRedPoint();
    void UpdateTaskRedPoint();
    void UpdateOnlineTimes();

    Text *m_txtGold{}, *m_txtSoul{}, *m_txtOnlineIncomeBuffTime{}, *m_txtOnlineRewardTime{};
    /// In the order of PropertiesScrollType. The parent of each, and of the soul text, is hidden at 0.
    std::vector<Text*> m_txtScrollSet;
    std::vector<LayoutItem*> m_layoutItemSet;
    Button *m_btnBattleProp{}, *m_btnOnlineReward{}, *m_btnBtnTurnTable{}, *m_btnSignIn{}, *m_btnMailBox{},
        *m_btnSetting{};
    Node *m_goSignInRedPoint{}, *m_goMailBoxRedPoint{}, *m_goLogRedPoint{}, *m_goTaskRedPoint{};
    /// The gold text's scale over its count-up.
    Curve m_acGold;
    float m_goldAnimationTime = 0.2f;

    /// The hero info window, then the tabs.
    std::array<Berth, 1 + TabCount> m_childSet;
    std::vector<Node*> m_goChildWindowButtonStatus;

    RefreshTimer m_updateOnlineRewardTime{0.2f}, m_updateRedPointTipTime{1};
    RoutineHandle m_corExcuteShowGoldValue;
};

}  // namespace orv
