/*
 * Shows a message whose possible answers are the callbacks in the data given to OnOpen: a button
 * appears if its callback is set. Confirming and cancelling go straight to Answer, which runs the
 * callback and closes the form; watching an ad gets there once the reward arrives.
 */
#include "ui/MessageUIForm.h"

#include "common/SoundExtension.h"
#include "events/ServiceEvents.h"

namespace orv {
namespace {

/// The view is as high as its words, within these bounds; longer words scroll.
constexpr float MinContentHeight = 70, MaxContentHeight = 620;

}  // namespace

REGISTER_BEHAVIOUR(MessageUIForm);

void MessageUIForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    // Reads m_data at the click, so it fits whichever message is open. A tap on the background
    // closes the form even when there is no cancel callback.
    const auto cancel = [this] { Answer(m_data.DOnCancelCallBack); };
    for (Button* button : m_btnCloseBackGround) button->Clicked.Add(cancel);
    m_btnCancel->Clicked.Add(cancel);
    m_btnConfirm->Clicked.Add([this] { Answer(m_data.DOnConfirmCallBack); });
    m_btnWatchAd->OnClick(this, &MessageUIForm::OnClickedWatchAdButton);
}

void MessageUIForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    const auto* data = userData.As<MessageUIFormData>();
    // Without data an empty message replaces the previous one, callbacks included.
    m_data = data ? *data : MessageUIFormData{};

    m_txtTitle->SetText(m_data.Title);
    m_txtContent->SetText(m_data.Content);
    m_btnConfirm->SetActive(m_data.DOnConfirmCallBack != nullptr);
    m_btnCancel->SetActive(m_data.DOnCancelCallBack != nullptr);
    m_btnWatchAd->SetActive(m_data.DOnWatchAdCallBack != nullptr);
    m_btnConfirm->GetNode().Parent()->SetActive(m_data.DOnConfirmCallBack || m_data.DOnCancelCallBack ||
                                                m_data.DOnWatchAdCallBack);

    // The content's height is right only after the layout is rebuilt. Heights of 40, 300 and 900
    // then give a view of 70, 300 and 620.
    GetNode().RebuildLayout();
    m_srectMessage->GetNode().SetHeight(Clamp(m_srectMessage->Content().Size().y, MinContentHeight, MaxContentHeight));
    m_srectMessage->SetValue(m_data.BarValue);
}

// Takes a copy, so the callback outlives a change of m_data while it runs.
void MessageUIForm::Answer(std::function<void()> callback) {
    if (callback) callback();
    SoundExtension::PlayUISound(UISoundID::CloseButton);
    Close(true);
}

void MessageUIForm::OnClickedWatchAdButton() {
    // The reward may come when this instance is showing another offer: hold on to this one's action and life.
    const auto reward = [action = m_data.DOnWatchAdCallBack,
                         close = Guarded([this] { Answer(nullptr); })](const std::string&) {
        // Needs no null check: the button that leads here shows only when this callback is set.
        action();
        close();
    };
    const auto ignore = [](const std::string&) {};
    Fire<RequestShowAdEventArgs>(m_data.AdLabel, ignore, reward, ignore);
}

}  // namespace orv
