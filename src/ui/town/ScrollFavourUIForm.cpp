/*
 * Offers a choice that the game state holds. A click sends the button's index as a request and
 * leaves the marking alone; the marking moves when the changed event arrives and UpdateUIData
 * reads the state again.
 */
#include "common/MyGameEntry.h"
#include "events/HeroEvents.h"
#include "events/TownEvents.h"
#include "state/GameDataComponent.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"

namespace orv {

/// Chooses which of their three weights the scrolls are offered by.
class ScrollFavourUIForm : public MiddleUIFormBase {
    BIND_MEMBERS(MiddleUIFormBase, m_btnClose, m_scrollFavourButtonSet)

    void OnInit(const UserData& userData) override {
        MiddleUIFormBase::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
        // The index is the value requested, so the order of the bound buttons matters: the one at
        // index 2 asks for favour 2. It is captured by value because the loop has ended when a
        // click comes.
        for (int favour = 0; favour < Count(m_scrollFavourButtonSet); ++favour) {
            OnClickWithSound(
                *m_scrollFavourButtonSet[favour], [favour] { Fire<RequestSetScrollFavourEventArgs>(favour); },
                UISoundID::Select);
        }
    }

    void OnOpen(const UserData& userData) override {
        MiddleUIFormBase::OnOpen(userData);
        Subscribe<ScrollFavourChangedEventArgs>(&ScrollFavourUIForm::UpdateUIData);
        // The event reports later changes, so the present choice is marked here.
        UpdateUIData();
    }

    void UpdateUIData() { MarkChosen(m_scrollFavourButtonSet, MyGameEntry::MyGameData->ScrollFavour()); }

    Button* m_btnClose{};
    std::vector<Button*> m_scrollFavourButtonSet;
};

REGISTER_BEHAVIOUR(ScrollFavourUIForm);

}  // namespace orv
