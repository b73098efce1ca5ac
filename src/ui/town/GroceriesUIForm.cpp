/*
 * Opens the grocery and keeps its prices in step with the hero's gold. Opening refreshes every
 * good found below the form's node; after that, a change of gold redraws only the prices of the
 * goods on the two bound lists. Buying and claiming are left to the goods themselves.
 */
#include "events/BagEvents.h"
#include "events/TownEvents.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"
#include "ui/town/GroceriesGoods.h"

namespace orv {

/// The grocery. Its goods sell themselves; the form keeps them current.
class GroceriesUIForm : public MiddleUIFormBase {
    BIND_MEMBERS(MiddleUIFormBase, m_btnClose, m_allPotionItems, m_allGeneralResItems)

    void OnInit(const UserData& userData) override {
        MiddleUIFormBase::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
    }

    void OnOpen(const UserData& userData) override {
        MiddleUIFormBase::OnOpen(userData);
        // Subscribed at each opening, not once in OnInit.
        Subscribe<HeroGoldCountChangedEventArgs>(&GroceriesUIForm::OnHeroGoldCountChangedEvent);
        for (GroceriesGoods* goods : GetNode().GetAllInChildren<GroceriesGoods>()) goods->UpdateData();
        Fire<OpenGroceriesUIFormSuccessEventArgs>();
    }

    void OnClose(bool isShutdown, const UserData& userData) override {
        MiddleUIFormBase::OnClose(isShutdown, userData);
        if (!isShutdown) Fire<CloseGroceriesUIFormSuccessEventArgs>();
    }

    // Names, icons and counts do not depend on gold, and goods given for an advert have no price,
    // so neither is touched.
    void OnHeroGoldCountChangedEvent() {
        for (GroceriesResItem* goods : m_allPotionItems) goods->UpdatePrices();
        for (GroceriesResItem* goods : m_allGeneralResItems) goods->UpdatePrices();
    }

    Button* m_btnClose{};
    std::vector<GroceriesResItem*> m_allPotionItems, m_allGeneralResItems;
};

REGISTER_BEHAVIOUR(GroceriesUIForm);

}  // namespace orv
