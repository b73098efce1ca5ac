/*
 * Draws the grocery's goods and turns taps into purchases or claims after an advert. The base
 * class handles the icon, the preview and the sound of a gain; the two derived classes call its
 * step first and then add their own texts and buttons. No price is stored: it is asked for each
 * time its text is built, and buying passes on only the kind, the row and the count.
 */
#include "ui/town/GroceriesGoods.h"

#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "state/Access.h"
#include "state/Groceries.h"
#include "state/Prices.h"
#include "ui/FormTools.h"
#include "ui/town/TownTexts.h"

namespace orv {

namespace {

constexpr float IconSize = 52;

// One class serves several template names. The name settles the kind of resource, which the
// factory captures and hands to the constructor.
template <class Goods>
bool RegisterGoods(std::string_view name, ResType res) {
    return RegisterBehaviour(name, [res] { return std::make_unique<Goods>(res); });
}

// The array exists for its initialisers, which do the registering; its values are not read.
[[maybe_unused]] const bool s_registered[] = {
    RegisterGoods<GroceriesResItem>("GroceriesResPotionItem", ResType::Potion),
    RegisterGoods<GroceriesResItem>("GroceriesResGeneralResItem", ResType::GeneralRes),
    RegisterGoods<GroceriesAdFreeClaimRes>("GroceriesAdFreeClaimPotionRes", ResType::Potion),
    RegisterGoods<GroceriesAdFreeClaimRes>("GroceriesAdFreeClaimGeneralRes", ResType::GeneralRes),
};

}  // namespace

void GroceriesGoods::OnCreated() {
    OnClickWithSound(*m_btnBackGround, [this] { Item().OpenPreview(); });
}

void GroceriesGoods::UpdateData() { Item().ShowIcon(*m_imgIcon, IconSize); }

void GroceriesGoods::PlayGainSound(std::int64_t resID) const {
    // An id of 0 or less stays silent, so a purchase or claim that brought nothing makes no sound.
    if (resID > 0) SoundExtension::PlayUISound(IsPotion() ? UISoundID::GetPotion : UISoundID::GetGeneralRes);
}

void GroceriesResItem::OnCreated() {
    GroceriesGoods::OnCreated();
    OnClickWithSound(*m_btnBuy_0, [this] { Buy(m_count_0); });
    OnClickWithSound(*m_btnBuy_1, [this] { Buy(m_count_1); });
    // A count of 0 in the template hides the second pack of a general resource; a potion shows it
    // regardless. This is settled once, at creation.
    m_btnBuy_1->SetActive(IsPotion() || m_count_1 > 0);
}

void GroceriesResItem::UpdateData() {
    GroceriesGoods::UpdateData();
    m_txtName->SetText(Item().Name);
    m_txtCount_0->SetText(TimesText(m_count_0));
    m_txtCount_1->SetText(TimesText(m_count_1));
    UpdatePrices();
}

void GroceriesResItem::UpdatePrices() {
    m_txtPrice_0->SetText(PackPriceText(m_count_0));
    m_txtPrice_1->SetText(PackPriceText(m_count_1));
}

std::string GroceriesResItem::PackPriceText(int count) const {
    const std::int64_t price = Prices::Groceries(Res(), m_dataRowID, count);
    // Both kinds are paid in gold, but only potions use the full gold price text; the others show
    // the bare number in the colour for that price.
    return IsPotion() ? GoldPriceText(price) : ColorTool::Tint(ToText(price), GoldPriceColor(price));
}

// The prices are not redrawn here; the form does that when the hero's gold changes.
void GroceriesResItem::Buy(int count) const { PlayGainSound(Groceries::Buy(Res(), m_dataRowID, count)); }

void GroceriesAdFreeClaimRes::OnCreated() {
    GroceriesGoods::OnCreated();
    m_btnAd->OnClick(this, &GroceriesAdFreeClaimRes::OnClickedAdButton);
}

void GroceriesAdFreeClaimRes::UpdateData() {
    GroceriesGoods::UpdateData();
    m_txtCount->SetText(TimesText(m_count));
}

void GroceriesAdFreeClaimRes::OnClickedAdButton() {
    // The goods outlive their form's closing, so a reward that arrives late is still given.
    OfferAd("FreeClaimRes", Localize(m_adTitle), Localize(m_adContent, m_count), Guarded([this] { FreeClaim(); }));
}

// Claims the same count that the offer's text named.
void GroceriesAdFreeClaimRes::FreeClaim() const { PlayGainSound(Groceries::Claim(Res(), m_dataRowID, m_count)); }

}  // namespace orv
