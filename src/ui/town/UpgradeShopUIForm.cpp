/*
 * Sets the current level of the box shop beside the next one and fires the request for the
 * upgrade. Both rows come from AllShopLevelSet, looked up by the shop level in the game data, and
 * a level item turns a row into text. A change in the hero's gold or a successful upgrade runs
 * UpdateUIData again, which rereads all of it.
 */
#include "common/MyGameEntry.h"
#include "common/Tools.h"
#include "data/DataTableCacheComponent.h"
#include "events/BagEvents.h"
#include "events/ShopEvents.h"
#include "events/TownEvents.h"
#include "framework/Localize.h"
#include "state/Boxes.h"
#include "state/GameDataComponent.h"
#include "state/Prices.h"
#include "ui/FormTools.h"
#include "ui/UGuiForm.h"

namespace orv {

/// What one level of the box shop gives and asks for.
class UpgradeShopLevelItem : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_txt)

    void Show(const DRShopLevel& row, Color color) {
        // The table holds shares as fractions: 0.125 becomes 12.5 here, and GetKeepFloat is given
        // 2 as its precision.
        const auto percent = [](float share) { return ExtendTool::GetKeepFloat(share * 100, 2); };
        // The order of the array is the order on screen, since the entries are joined with line
        // breaks.
        const std::string lines[] = {
            Localize("BoxShopLevelDeblockEquipmentGradeLevelTip", row.Level, row.DeblockEquipmentGradeLevel),
            Localize("BoxShopLevelQualityAdvance") + Format("+{0}%,", percent(row.QualityAdvance)),
            Localize("BoxShopLevelPropertiesAdvance") + Format("+{0}%", percent(row.PropertiesAdvance)),
            Localize("NeedShopLevelNeedDifficultyLevel") + "：" +
                Localize(Format("Difficulty_{0}", row.NeedDifficultyLevel)),
            Localize("BoxShopMultiOpen", row.MultiOpenCount),
        };
        m_txt->SetText(Join(lines, "\n"));
        m_txt->SetColor(color);
    }

private:
    Text* m_txt{};
};

/// Compares the box shop's level with the next, and asks for the upgrade.
class UpgradeShopUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_btnCloseBackGround, m_btnClose, m_currentUpgradeShopLevelItem, m_txtNextLevel,
                 m_nextUpgradeShopLevelItem, m_txtGold, m_btnUpgrade, m_tfGoldParent)

    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        CloseOnClick(*m_btnCloseBackGround, *this);
        CloseOnClick(*m_btnClose, *this);
        // The request carries neither level nor price, so what is shown on the form has no
        // influence on it.
        OnClickWithSound(*m_btnUpgrade, [] { Fire<RequestUpgradeBoxShopLevelEventArgs>(); });
    }

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        Subscribe<HeroGoldCountChangedEventArgs, UpgradeBoxShopLevelSuccessEventArgs>(&UpgradeShopUIForm::UpdateUIData);
        UpdateUIData();
    }

    void UpdateUIData() {
        GameDataComponent& state = *MyGameEntry::MyGameData;
        const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
        const DRShopLevel& current = *At(tables.AllShopLevelSet, state.ShopLevel());
        m_currentUpgradeShopLevelItem->Show(current, Colors::White);

        // With a MaxShopLevel of 10, level 9 still has a next row, while level 10 hides the whole
        // next-level part, the button included. An upgrade can reach the top while the form is
        // open, so this is worked out on each update.
        const bool hasNext = state.ShopLevel() < tables.MaxShopLevel;
        m_txtNextLevel->SetActive(hasNext);
        m_nextUpgradeShopLevelItem->SetActive(hasNext);
        m_tfGoldParent->SetActive(hasNext);
        m_btnUpgrade->SetActive(hasNext);
        // Must stay ahead of the lookup below, which at the top level would ask for a row beyond
        // MaxShopLevel.
        if (!hasNext) return;

        m_nextUpgradeShopLevelItem->Show(*At(tables.AllShopLevelSet, state.ShopLevel() + 1), Colors::Black);
        m_txtGold->SetText(GoldPriceText(Prices::ShopUpgrade()));
        // The price is shown whether or not the upgrade is earned; only the button depends on it.
        m_btnUpgrade->SetInteractable(Boxes::IsShopUpgradeEarned());
    }

    Button *m_btnCloseBackGround{}, *m_btnClose{}, *m_btnUpgrade{};
    UpgradeShopLevelItem *m_currentUpgradeShopLevelItem{}, *m_nextUpgradeShopLevelItem{};
    Text *m_txtNextLevel{}, *m_txtGold{};
    Node* m_tfGoldParent{};
};

REGISTER_BEHAVIOUR(UpgradeShopLevelItem);
REGISTER_BEHAVIOUR(UpgradeShopUIForm);

}  // namespace orv
