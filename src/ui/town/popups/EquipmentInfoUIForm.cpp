#include "common/SoundExtension.h"
#include "engine/Time.h"
#include "state/Equipment.h"
#include "state/Rules.h"
#include "ui/town/popups/PopupTools.h"
#include "ui/workshop/EquipmentInfoItemUIForm.h"

namespace orv {

using namespace rules;

/// An owned piece with its actions. Beside a piece from the bag stands the one worn on the same part.
class EquipmentInfoUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_btnClose, m_current, m_target, m_goCloseTip, m_txtCloseTime, m_delayCanCloseTime,
                 m_soloWidth)

    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        for (EquipmentInfoItemUIForm* panel : {m_current, m_target}) panel->OnInit([this] { OnChildUIFormClosed(); });
        m_btnClose->Clicked.Add([this] {
            if (CanClose()) OnChildUIFormClosed();
        });
    }

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        m_data = RequireOpenData<EquipmentInfoUIFormData>(userData);
        m_cachedOpenTime = Time::Now();
        UpdateCloseTipStatus();

        const std::int64_t worn = PieceToCompare();
        m_current->SetActive(worn > 0);
        if (worn > 0) m_current->OnShow({.ResID = worn});
        m_target->GetNode().SetWidth(worn > 0 ? m_current->GetNode().Size().x : m_soloWidth);
        m_target->OnShow({m_data.ResID, m_data.Slot, m_data.GridNumber}, m_data.ShowSellButton);
        if (m_data.OpenCallBack) m_data.OpenCallBack(m_data.CustomUserData);
    }

    void OnClose(bool isShutdown, const UserData& userData) override {
        UGuiForm::OnClose(isShutdown, userData);
        const EquipmentInfoUIFormData data = std::exchange(m_data, {});
        if (!isShutdown && data.CloseCallBack) data.CloseCallBack(data.CustomUserData);
    }

    void OnUpdate(float, float) override { UpdateCloseTipStatus(); }

    /// 0 for none.
    std::int64_t PieceToCompare() const {
        const ResEquipmentData* piece = Registry().GetEquipmentData(m_data.ResID);
        if (!piece || m_data.Slot != ResSlotType::BagSlot) return 0;
        return Equipment::GetHeroPositionEquipment(RowOf(*piece).Part);
    }

    /// The delay keeps a player who taps box after box from dismissing a good piece unseen.
    bool CanClose() const { return !m_data.DelayCanClose || Time::HasPassed(m_cachedOpenTime, m_delayCanCloseTime); }

    void UpdateCloseTipStatus() { m_goCloseTip->SetActive(CanClose()); }

    void OnChildUIFormClosed() {
        SoundExtension::PlayUISound(UISoundID::CloseButton);
        Close(true);
    }

    Button* m_btnClose{};
    EquipmentInfoItemUIForm *m_current{}, *m_target{};
    /// The chip that carries the words.
    Node* m_goCloseTip{};
    Text* m_txtCloseTime{};
    float m_delayCanCloseTime = 1;
    /// Of the target panel when nothing stands beside it.
    float m_soloWidth{};

    EquipmentInfoUIFormData m_data;
    double m_cachedOpenTime{};
};

REGISTER_BEHAVIOUR(EquipmentInfoUIForm);

}  // namespace orv
