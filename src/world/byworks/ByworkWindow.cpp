/*
 * Shows the side-job panels under one set of tabs and covers them with a lock until the price is
 * paid. The chosen page is kept in the shared state, so it outlives the window. Both job panels
 * open and close with the window and not with their tabs, which lets a hidden exploration go on; a
 * tab click only changes which panel is active.
 */
#include "engine/Controls.h"
#include "events/BagEvents.h"
#include "events/SideJobEvents.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "state/Prices.h"
#include "ui/ChildWindowBase.h"
#include "ui/FormTools.h"
#include "world/byworks/ByworkExplorationMap.h"
#include "world/byworks/ByworkFishing.h"

namespace orv {
namespace {

/// The side-job tab: a panel for each job, all behind one price that is paid once.
class ByworkWindow : public ChildWindowBase {
public:
    BIND_MEMBERS(ChildWindowBase, m_goDeblockPanel, m_txtDeblockTip, m_btnDeblock, m_btnFishing, m_btnExploration,
                 m_btnPlant, m_goAllByworkSet, m_byworkFishing, m_byworkExplorationMap)

    void Initia() override {
        ChildWindowBase::Initia();
        OnClickWithSound(*m_btnDeblock, [] { Fire<RequestDeblockByworkEventArgs>(); });
        for (int index = 0; Button * tab : Tabs()) {
            // Each handler captures its own copy of the index, counted in the order of Tabs().
            OnClickWithSound(
                *tab, [this, index = index++] { OnClickedTab(index); }, UISoundID::Select);
        }
        // A stored page may lie outside the list, so it is brought into range before
        // UpdateWindowStatus uses it as a position.
        State().SetByworkWindowIndex(Clamp(Page(), 0, Count(m_goAllByworkSet) - 1));
        m_byworkFishing->Initia();
        m_byworkExplorationMap->Initia();
    }

    void OnOpen(const UserData& userData) override {
        ChildWindowBase::OnOpen(userData);
        Subscribe<HeroGoldCountChangedEventArgs, DeblockByworkSuccessEventArgs>(&ByworkWindow::UpdateDeblockStatus);
        UpdateDeblockStatus();
        // The right page is made active before the panels open, because their Redraw does nothing
        // on an inactive panel.
        UpdateWindowStatus();
        m_byworkFishing->OnOpen();
        m_byworkExplorationMap->OnOpen();
    }

    void OnClose(const UserData& userData) override {
        ChildWindowBase::OnClose(userData);
        m_byworkFishing->OnClose();
        m_byworkExplorationMap->OnClose();
    }

private:
    static const int& Page() { return State().ByworkWindowIndex(); }
    // The order is that of the pages in m_goAllByworkSet: the position of a tab is the page it
    // opens.
    std::array<Button*, 3> Tabs() const { return {m_btnFishing, m_btnExploration, m_btnPlant}; }

    void OnClickedTab(int index) {
        // Stored first, since UpdateWindowStatus reads the page back from the state.
        State().SetByworkWindowIndex(index);
        UpdateWindowStatus();
    }

    void UpdateDeblockStatus() {
        m_goDeblockPanel->SetActive(!State().IsDeblockBywork());
        const std::int64_t price = Prices::UnlockSideJobs();
        m_txtDeblockTip->SetText(Format("{0}：{1}", Localize("DeblockByworkTip"), GoldPriceText(price)));
    }

    void UpdateWindowStatus() {
        for (int index = 0; Button * tab : Tabs()) tab->GetNode().Child("On").SetActive(index++ == Page());
        ShowOnly(m_goAllByworkSet, Page());
    }

    Node* m_goDeblockPanel{};
    Text* m_txtDeblockTip{};
    Button *m_btnDeblock{}, *m_btnFishing{}, *m_btnExploration{}, *m_btnPlant{};
    std::vector<Node*> m_goAllByworkSet;
    ByworkFishing* m_byworkFishing{};
    ByworkExplorationMap* m_byworkExplorationMap{};
};

REGISTER_BEHAVIOUR(ByworkWindow);

}  // namespace
}  // namespace orv
