// The grocery's goods. The form's template holds the assortment: each good names its row and its counts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Controls.h"
#include "presentation/ItemView.h"

namespace orv {

/// A potion or a general resource on the shelf. A tap beside its buttons previews it.
class GroceriesGoods : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_imgIcon, m_btnBackGround, m_dataRowID)

    explicit GroceriesGoods(ResType res) : m_res(res) {}
    virtual void UpdateData();

protected:
    void OnCreated() override;
    ResType Res() const { return m_res; }
    bool IsPotion() const { return m_res == ResType::Potion; }
    ItemView Item() const { return ItemView::Of(m_res, m_dataRowID); }
    /// The sound of a gain, when the bag took the goods into the stack `resID`.
    void PlayGainSound(std::int64_t resID) const;

    int m_dataRowID{};

private:
    ResType m_res;
    Image* m_imgIcon{};
    Button* m_btnBackGround{};
};

/// Sold for gold in two packs: GroceriesResPotionItem and GroceriesResGeneralResItem in a template.
class GroceriesResItem : public GroceriesGoods {
public:
    BIND_MEMBERS(GroceriesGoods, m_txtName, m_txtCount_0, m_txtCount_1, m_txtPrice_0, m_txtPrice_1, m_btnBuy_0,
                 m_btnBuy_1, m_count_0, m_count_1)

    using GroceriesGoods::GroceriesGoods;
    void UpdateData() override;
    void UpdatePrices();

private:
    void OnCreated() override;
    std::string PackPriceText(int count) const;
    void Buy(int count) const;

    Text *m_txtName{}, *m_txtCount_0{}, *m_txtCount_1{}, *m_txtPrice_0{}, *m_txtPrice_1{};
    Button *m_btnBuy_0{}, *m_btnBuy_1{};
    int m_count_0 = 1, m_count_1 = 20;
};

/// Given after an advert: GroceriesAdFreeClaimPotionRes and GroceriesAdFreeClaimGeneralRes in a template.
class GroceriesAdFreeClaimRes : public GroceriesGoods {
public:
    BIND_MEMBERS(GroceriesGoods, m_txtCount, m_btnAd, m_count, m_adTitle, m_adContent)

    using GroceriesGoods::GroceriesGoods;
    void UpdateData() override;

private:
    void OnCreated() override;
    void OnClickedAdButton();
    void FreeClaim() const;

    Text* m_txtCount{};
    Button* m_btnAd{};
    int m_count = 20;
    /// Keys. The content takes the count.
    std::string m_adTitle, m_adContent;
};

}  // namespace orv
