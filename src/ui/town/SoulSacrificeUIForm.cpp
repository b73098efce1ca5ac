/*
 * Lets the player queue souls on perk lines and sends all the queues as one request on
 * confirmation. The queued counts live in the line items; the form sums them, takes them off the
 * surplus that Souls reports and shows or hides its buttons by the result. Confirming and
 * resetting only fire requests, and their success events lead back to UpdateUIData, which sets up
 * each line anew.
 */
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "events/HeroEvents.h"
#include "events/WindowEvents.h"
#include "framework/Localize.h"
#include "state/Souls.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"
#include "ui/SoulSacrificeItem.h"

namespace orv {

/// Where souls are invested in perks. They queue on the lines, and only a confirmation spends them.
class SoulSacrificeUIForm : public MiddleUIFormBase, public SoulSacrificeLines {
    BIND_MEMBERS(MiddleUIFormBase, m_btnClose, m_btnResetAD, m_btnConfirm, m_btnCancel, m_txtSoulSurplus,
                 m_txtSoulTotal, m_soulSacrificeItemSet)

    void OnInit(const UserData& userData) override {
        MiddleUIFormBase::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
        OnClickWithSound(*m_btnResetAD, OnClickedResetADButton);
        OnClickWithSound(*m_btnConfirm, [this] { OnClickedConfirmButton(); });
        // Cancelling is just a redraw: nothing queued has been spent yet, so there is no event to
        // fire.
        m_btnCancel->OnClick(this, &SoulSacrificeUIForm::UpdateUIData);
    }

    void OnOpen(const UserData& userData) override {
        MiddleUIFormBase::OnOpen(userData);
        Subscribe<ResetSoulSacrificeDataSuccessEventArgs, AddSoulSacrificeDataSuccessEventArgs>(
            &SoulSacrificeUIForm::UpdateUIData);
        // A changed soul count refreshes only the numbers. Going through UpdateUIData here would
        // throw away what the player has queued.
        Subscribe<SoulCountChangedEventArgs>(&SoulSacrificeUIForm::UpdateSoulSurplus);
        UpdateUIData();
    }

    /// Empties the lines' queues.
    void UpdateUIData() {
        // Lines are tied to perks by position: index 0 gets type 1, index 1 gets type 2. The bound
        // set must therefore follow the order of the enum.
        for (int i = 0; i < Count(m_soulSacrificeItemSet); ++i)
            m_soulSacrificeItemSet[i]->SetData(static_cast<SoulSacrificeType>(i + 1));
        // Both calls sum the queues, so they have to come after the loop has reset every line.
        UpdateSoulSurplus();
        UpdateButtonStatus();
    }

    int TotalCachedCount() const override {
        int total = 0;
        for (const SoulSacrificeItem* line : m_soulSacrificeItemSet) total += line->CachedCount();
        return total;
    }

    void UpdateSoulSurplus() override {
        // With a surplus of 10 and queues of 3 and 2, this shows 5, while Souls still reports 10.
        const int surplus = Souls::GetSurplusSoulCount() - TotalCachedCount();
        m_txtSoulSurplus->SetText(Localize("SoulSurplus") + Format("：{0}", surplus));
        // The number of the top bar, named, so that the two are told apart.
        m_txtSoulTotal->SetText(Localize("SoulTotal") + Format("：{0}", Souls::CurrentHeroSoul()));
    }

    void UpdateButtonStatus() override {
        m_btnConfirm->SetActive(TotalCachedCount() > 0);
        m_btnCancel->SetActive(TotalCachedCount() > 0);
        // A surplus of 10 out of 10 hides the reset, 7 out of 10 shows it. Queued souls play no
        // part in this test.
        m_btnResetAD->SetActive(Souls::GetSurplusSoulCount() < Souls::CurrentHeroSoul());
    }

    void OnClickedConfirmButton() const {
        OrderedMap<SoulSacrificeType, int> queued;
        // A line with nothing queued still adds an entry, with a count of 0.
        for (const SoulSacrificeItem* line : m_soulSacrificeItemSet) queued[line->Sacrifice()] = line->CachedCount();
        Fire<RequestAddSoulSacrificeDataEventArgs>(std::move(queued));
    }

    static void OnClickedResetADButton() {
        OfferAd("ResetSoulSacrifice", Localize("ResetSoulSacrificeAdTitle"), Localize("ResetSoulSacrificeAdContent"),
                ResetSoulSacrificeCallBack);
    }

    static void ResetSoulSacrificeCallBack() {
        // Runs as the callback given to OfferAd, so the click alone never requests a reset.
        Fire<RequestResetSoulSacrificeDataEventArgs>();
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
    }

    Button *m_btnClose{}, *m_btnResetAD{}, *m_btnConfirm{}, *m_btnCancel{};
    Text *m_txtSoulSurplus{}, *m_txtSoulTotal{};
    std::vector<SoulSacrificeItem*> m_soulSacrificeItemSet;
};

REGISTER_BEHAVIOUR(SoulSacrificeUIForm);

}  // namespace orv
