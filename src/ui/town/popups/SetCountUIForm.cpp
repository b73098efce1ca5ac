/*
 * Lets the player type a count or change it by steps, then passes it to the opener's callback. The
 * input field holds the only copy of the current count, so both stepping and confirming parse its
 * text again. Stepping keeps the count at 1 or more, while confirming also lets 0 through. Open
 * and close events carry the form's serial id, by which an opener can tell its own picker from
 * others.
 */
#include "engine/controls/InputField.h"
#include "events/TownEvents.h"
#include "ui/FormTools.h"
#include "ui/town/popups/PopupTools.h"

namespace orv {

/// Asks how many units, and hands the answer to its opener's callback.
class SetCountUIForm : public PopupForm {
    BIND_MEMBERS(PopupForm, m_btnLeft, m_btnRight, m_btnMin, m_btnMax, m_btnConfirm, m_txtLeftCount, m_txtRightCount,
                 m_txtName, m_inputCount)

    void OnInit(const UserData& userData) override {
        PopupForm::OnInit(userData);
        OnClickWithSound(*m_btnLeft, [this] { Step(-m_data.StepCount); });
        OnClickWithSound(*m_btnRight, [this] { Step(m_data.StepCount); });
        OnClickWithSound(*m_btnMin, [this] { ShowCount(1); });
        OnClickWithSound(*m_btnMax, [this] { ShowCount(m_data.Count); });
        OnClickWithSound(*m_btnConfirm, [this] { OnClickedConfirmButton(); });
    }

    void OnOpen(const UserData& userData) override {
        PopupForm::OnOpen(userData);
        Fire<OpenSetCountUIFormSuccessEventArgs>(SerialId());
        m_data = RequireOpenData<SetCountUIFormData>(userData);
        m_txtLeftCount->SetText(Format("-{0}", m_data.StepCount));
        m_txtRightCount->SetText(Format("+{0}", m_data.StepCount));
        m_txtName->SetText(m_data.Name);
        // Starts at the full count, so confirming at once takes everything.
        ShowCount(m_data.Count);
    }

    void OnClose(bool isShutdown, const UserData& userData) override {
        PopupForm::OnClose(isShutdown, userData);
        // Fired after confirming and cancelling alike, so an opener learns of a picker that closed
        // without an answer.
        if (!isShutdown) Fire<CloseSetCountUIFormSuccessEventArgs>(SerialId());
    }

    void ShowCount(int count) { m_inputCount->SetText(ToText(count)); }

    /// The lower limit wins over Count.
    int Limit(std::int64_t count, int least) const {
        // With a Count of 10 and a least of 1, 13 becomes 10 and -2 becomes 1. With a Count of 0
        // the result is still 1.
        return static_cast<int>(std::max<std::int64_t>(least, std::min<std::int64_t>(count, m_data.Count)));
    }

    // The step is 64 bits wide, so adding it to a large typed number can't overflow before Limit
    // brings the sum back into range.
    void Step(std::int64_t step) {
        const std::optional<int> count = ParseInt(m_inputCount->GetText());
        // Text that isn't a number turns into 0, and the next step starts from there.
        ShowCount(count ? Limit(*count + step, 1) : 0);
    }

    void OnClickedConfirmButton() {
        const std::optional<int> count = ParseInt(m_inputCount->GetText());
        // Unreadable text is replaced by 0 and the form stays open, so the player sees the number
        // before confirming again.
        if (!count) return ShowCount(0);
        // The callback runs before Close, so the opener has its answer by the time the close event
        // is fired.
        if (m_data.DSetResCountCallBack) m_data.DSetResCountCallBack(m_data.ResID, Limit(*count, 0));
        Close(true);
    }

    Button *m_btnLeft{}, *m_btnRight{}, *m_btnMin{}, *m_btnMax{}, *m_btnConfirm{};
    Text *m_txtLeftCount{}, *m_txtRightCount{}, *m_txtName{};
    InputField* m_inputCount{};
    SetCountUIFormData m_data;
};

REGISTER_BEHAVIOUR(SetCountUIForm);

}  // namespace orv
