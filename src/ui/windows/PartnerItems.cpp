/*
 * Fills an entry for a partner or for one of its talents, and turns a click on it into a request
 * event. The handlers are bound once, in OnCreated, and read the IDs stored by the latest SetData.
 * An entry can therefore be filled again for another partner without binding anew, but it must be
 * filled before it is clicked.
 */
#include "ui/windows/PartnerItems.h"

#include "common/MyGameEntry.h"
#include "events/HeroEvents.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/Partners.h"
#include "ui/FormTools.h"
#include "ui/windows/TaskRequirement.h"

namespace orv {

REGISTER_BEHAVIOUR(PartnerSelectItem);
REGISTER_BEHAVIOUR(PartnerTalentItem);

// The picture goes by the partner's type, so two partners of one type look the same.
Sprite PartnerIcon(const PartnerData& partner) {
    return Atlas::Load("PartnerIcon")->FindSprite(Format("Partner_{0}", partner.PartnerTypeID));
}

void PartnerSelectItem::OnCreated() {
    OnClickWithSound(
        *m_btnSelect, [this] { Fire<RequestSelectPartnerEventArgs>(m_partnerResID); }, UISoundID::Select);
}

void PartnerSelectItem::SetData(const PartnerData& data, int number) {
    m_partnerResID = data.ResID;
    m_imgIcon->SetSprite(PartnerIcon(data));
    m_txtNumber->SetText(ToText(number));
    m_txtStartLevel->SetText(StarsText(data.StarLevel));
    m_txtActiveStatus->SetText(Partners::PartnerActiveStatus(data.ResID) ? Localize("Current") : "");

    // Selected and active are separate: one entry can read "Current" while another is the selected
    // one.
    const bool selected = data.ResID == State().SelectPartnerResID();
    m_goOn->SetActive(selected);
    m_goOff->SetActive(!selected);
}

void PartnerTalentItem::OnCreated() {
    m_btnFeed->Clicked.Add([this] { Fire<RequestFeedPartnerEventArgs>(m_partnerResID, m_talentType); });
}

void PartnerTalentItem::SetData(const PartnerData& partnerData, PartnerTalentType talentType) {
    m_partnerResID = partnerData.ResID;
    m_talentType = talentType;
    const auto [current, limit] = ValueOr(partnerData.TalentSet, talentType);
    m_txtTalentName->SetText(Localize(EnumName(talentType)));
    m_imgProgress->SetFillAmount(Fraction(current, limit));
    m_txtProgressValue->SetText(Format("{0} / {1}", current, limit));
    // At 40 of 50 the talent can still be fed; at 50 of 50 the button is disabled.
    m_btnFeed->SetInteractable(current < limit);
}

}  // namespace orv
