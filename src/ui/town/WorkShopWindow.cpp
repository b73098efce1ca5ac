/*
 * Lists the crafting recipes of one tab as pooled entries. The chosen tab is kept in the game data
 * and not in the window, so it is still there at the next opening. Picking a tab saves it, marks
 * its button and rebuilds the list from the whole recipe table.
 */
#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "engine/controls/ScrollView.h"
#include "presentation/ItemObjectPoolComponent.h"
#include "state/GameDataComponent.h"
#include "state/Rewards.h"
#include "ui/ChildWindowBase.h"
#include "ui/FormTools.h"
#include "ui/town/MadeItem.h"

namespace orv {

namespace {

/// What the recipes of each tab make.
constexpr RewardType TabProducts[] = {RewardType::Equipment, RewardType::StrengthGem, RewardType::InlayGem,
                                      RewardType::GeneralRes, RewardType::Potion};
/// The only general resources whose recipes are listed.
constexpr int AllTalentFruitDataRowIDSet[] = {10024, 10025, 10026, 10027, 10028};

bool IsListedUnder(const DRMadeConfig& recipe, int tab) {
    // Tabs are matched to products by position, so the buttons must be bound in the order of
    // TabProducts.
    if (Rewards::TypeOf(recipe.OutPutRes, recipe.OutPutDataRowID) != At(TabProducts, tab)) return false;
    // Row 10024 is listed, a general resource such as 10023 is not. Other kinds need only the
    // matching type.
    return recipe.OutPutRes != ResType::GeneralRes || Contains(AllTalentFruitDataRowIDSet, recipe.OutPutDataRowID);
}

const int& SavedTab() { return MyGameEntry::MyGameData->WorkShopWindowIndex(); }

}  // namespace

/// The crafting tab: the recipes, grouped by what they make.
class WorkShopWindow : public ChildWindowBase {
    BIND_MEMBERS(ChildWindowBase, m_tabs, m_scroll, m_tfMadeParent)

    void Initia() override {
        for (int tab = 0; tab < Count(m_tabs); ++tab) {
            OnClickWithSound(
                *m_tabs[tab], [this, tab] { UpdateChildUIForm(tab); }, UISoundID::Select);
        }
    }

    void OnOpen(const UserData& userData) override {
        ChildWindowBase::OnOpen(userData);
        // A saved index beyond the bound tabs is pulled into range: with five tabs, 7 becomes 4.
        UpdateChildUIForm(Clamp(SavedTab(), 0, Count(m_tabs) - 1));
    }

    void OnClose(const UserData&) override { UnspawnAll(m_allMadeItemSet); }

    void UpdateChildUIForm(int tab) {
        // Saved before the rebuild, because UpdateAllMadeItem takes the tab from SavedTab().
        MyGameEntry::MyGameData->SetWorkShopWindowIndex(tab);
        MarkChosen(m_tabs, tab);
        UpdateAllMadeItem();
    }

    void UpdateAllMadeItem() {
        // Without this the new entries would join those of the previous tab.
        UnspawnAll(m_allMadeItemSet);
        for (const auto& [id, recipe] : MyGameEntry::MyDataTable->AllMadeConfigSet) {
            if (IsListedUnder(*recipe, SavedTab())) AddMadeItem(*recipe);
        }
        m_scroll->SetValue(1);
    }

    void AddMadeItem(const DRMadeConfig& recipe) {
        const Handle<MadeItem> entry = MyGameEntry::MyItemObjectPool->Create<MadeItem>();
        entry->GetNode().SetParent(*m_tfMadeParent);
        entry->SetData(recipe);
        // UnspawnAll works from this list, so an entry left out of it would not be given back.
        m_allMadeItemSet.push_back(entry);
    }

    std::vector<Button*> m_tabs;
    ScrollView* m_scroll{};
    Node* m_tfMadeParent{};
    std::vector<Handle<MadeItem>> m_allMadeItemSet;
};

REGISTER_BEHAVIOUR(WorkShopWindow);

}  // namespace orv
