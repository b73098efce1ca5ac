/*
 * Lists the dealer's goods and sends each purchase off as a request. Opening the form gets a set
 * of goods from DailyRewards and takes one row from the object pool for each; closing gives the
 * rows back. A row takes no gold itself: a tap on its buy button fires an event with the goods and
 * the price, and the row then reads its state again. It also redraws whenever the hero's gold
 * changes.
 */
#include "common/MyGameEntry.h"
#include "data/ShopRows.h"
#include "events/BagEvents.h"
#include "events/MapEvents.h"
#include "presentation/ItemObjectPoolComponent.h"
#include "presentation/ItemView.h"
#include "state/Access.h"
#include "state/DailyRewards.h"
#include "state/GameDataComponent.h"
#include "state/Prices.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"
#include "ui/town/TownTexts.h"

namespace orv {

/// One of the dealer's goods. It follows the hero's gold while it is live.
class DealerResItem : public ItemBase {
public:
    BIND_MEMBERS(ItemBase, m_imgIcon, m_txtName, m_txtCount, m_txtPrice, m_btnBackGround, m_btnBuy, m_txtBuy,
                 m_iconSize)

    void SetData(const DRDealer& goods) {
        // Kept as a pointer, so the table row has to outlive its use here.
        m_goods = &goods;
        m_item = ItemView::Of(goods.Res, goods.DataRowID);
        m_item.ShowIcon(*m_imgIcon, m_iconSize);
        m_txtName->SetText(m_item.Name);
        m_txtCount->SetText(TimesText(goods.Count));
        UpdateStatus();
    }

private:
    void OnCreated() override {
        OnClickWithSound(*m_btnBackGround, [this] { OnClickedBackGroundButton(); });
        OnClickWithSound(*m_btnBuy, [this] { OnClickedBuyButton(); });
    }

    // Subscribes at each spawn, as a pooled row is created once but can be spawned many times. The
    // handler reads m_goods, so SetData has to follow the spawn before the gold changes; OnOpen
    // calls it right away.
    void OnSpawn() override {
        ItemBase::OnSpawn();
        Subscribe<HeroGoldCountChangedEventArgs>(&DealerResItem::UpdateStatus);
    }

    // Worked out anew on each call, so the price shown, the test against the hero's gold and the
    // request share one source.
    std::int64_t Consume() const { return Prices::Dealer(*m_goods); }

    void UpdateStatus() {
        const bool sold = DailyRewards::IsBuyDealerRes(m_goods->Id);
        m_txtPrice->SetText(GoldPriceText(Consume()));
        m_txtBuy->SetText(Localize(sold ? "DealerSoldOut" : "DealerBuy"));
        // Only a sold good is locked. One that is too dear stays clickable and is told apart by
        // its sprite alone.
        m_btnBuy->SetInteractable(!sold);
        // A tap without the gold does nothing, so the button looks as a spent one does.
        const bool affordable = State().CurrentHeroGold() >= Consume();
        // With a price of 500 and 300 gold, an unsold good turns grey. A sold one keeps the gold
        // sprite whatever the hero has.
        m_btnBuy->GetNode().Require<Image>().SetSprite(
            Sprite::Load(sold || affordable ? "Common/ButtonGold" : "Common/ButtonGrey"));
    }

    void OnClickedBackGroundButton() const { m_item.OpenPreview(); }

    void OnClickedBuyButton() {
        Fire<RequestBuyDealerResEventArgs>(m_goods->Id, m_goods->Res, m_goods->DataRowID, m_goods->Count, Consume());
        // The sold state is not part of the gold event, so the row reads it again here without
        // waiting for one.
        UpdateStatus();
    }

    Image* m_imgIcon{};
    Text *m_txtName{}, *m_txtCount{}, *m_txtPrice{}, *m_txtBuy{};
    Button *m_btnBackGround{}, *m_btnBuy{};
    float m_iconSize = 46;
    const DRDealer* m_goods{};
    ItemView m_item;
};

/// The goods of the dealer at the current node. Each can be bought once on a map.
class DealerUIForm : public MiddleUIFormBase {
    BIND_MEMBERS(MiddleUIFormBase, m_btnClose, m_tfParent, m_resCount)

    void OnInit(const UserData& userData) override {
        MiddleUIFormBase::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
    }

    void OnOpen(const UserData& userData) override {
        MiddleUIFormBase::OnOpen(userData);
        // The hero is not to walk off while the player shops.
        Fire<RequestStopDelayAutoBattleEventArgs>();
        for (const DRDealer* goods : DailyRewards::GetDealerResSet(m_resCount)) {
            const Handle<DealerResItem> row = MyGameEntry::MyItemObjectPool->Create<DealerResItem>();
            row->GetNode().SetParent(*m_tfParent);
            row->SetData(*goods);
            // Added without clearing first, so the list has to be empty by the time the form
            // opens; OnClose hands it to UnspawnAll.
            m_allDealerResItems.push_back(row);
        }
    }

    void OnClose(bool isShutdown, const UserData& userData) override {
        MiddleUIFormBase::OnClose(isShutdown, userData);
        if (!isShutdown) UnspawnAll(m_allDealerResItems);
    }

    Button* m_btnClose{};
    Node* m_tfParent{};
    // A bound member, so the template can replace this default.
    int m_resCount = 8;
    std::vector<Handle<DealerResItem>> m_allDealerResItems;
};

REGISTER_BEHAVIOUR(DealerResItem);
REGISTER_BEHAVIOUR(DealerUIForm);

}  // namespace orv
