// The entries of the partner window's two lists.
#pragma once

#include <cstdint>

#include "engine/Controls.h"
#include "state/HeroData.h"

namespace orv {

Sprite PartnerIcon(const PartnerData& partner);

/// One of the hero's partners. A tap selects it.
class PartnerSelectItem : public Behaviour {
public:
    /// `number` counts from 1.
    void SetData(const PartnerData& data, int number);

    BIND_MEMBERS(Behaviour, m_btnSelect, m_goOn, m_goOff, m_imgIcon, m_txtNumber, m_txtStartLevel, m_txtActiveStatus)

private:
    void OnCreated() override;

    Button* m_btnSelect{};
    Node *m_goOn{}, *m_goOff{};
    Image* m_imgIcon{};
    Text *m_txtNumber{}, *m_txtStartLevel{}, *m_txtActiveStatus{};
    std::int64_t m_partnerResID{};
};

/// One talent of a partner, with the button that feeds it a fruit.
class PartnerTalentItem : public Behaviour {
public:
    void SetData(const PartnerData& partnerData, PartnerTalentType talentType);

    BIND_MEMBERS(Behaviour, m_txtTalentName, m_imgProgress, m_txtProgressValue, m_btnFeed)

private:
    void OnCreated() override;

    Text *m_txtTalentName{}, *m_txtProgressValue{};
    Image* m_imgProgress{};
    Button* m_btnFeed{};
    std::int64_t m_partnerResID{};
    PartnerTalentType m_talentType{};
};

}  // namespace orv
