/*
 * Runs a queue of questions whose front is the one on screen. Adding appends to the queue; Answer
 * takes the front off, hides the box and starts a short pause, after which ShowMessageBox puts the
 * next question or clears the outer mask.
 */
#include "shell/MessageBoxUIForm.h"

#include "engine/Log.h"
#include "framework/Localize.h"

namespace orv {
namespace {

void Label(std::initializer_list<Button*> buttons, std::string_view key) {
    for (Button* button : buttons) button->GetNode().Child("Label").Require<Text>().SetText(LocalizeIfKey(key));
}

}  // namespace

REGISTER_BEHAVIOUR(MessageBoxUIForm);

void MessageBoxUIForm::OnCreated() {
    for (Button* button : {m_btnConfig0, m_btnConfig1, m_btnConfig2}) {
        button->Clicked.Add([this] { Answer(&MeesageData::Config); });
    }
    for (Button* button : {m_btnCancel1, m_btnCancel2}) button->Clicked.Add([this] { Answer(&MeesageData::Cancle); });
    m_btnOther2->OnClick(this, &MessageBoxUIForm::OnClickedOtherButton);
}

void MessageBoxUIForm::AddMessageBoxDataAndShow(MeesageData data, bool useLocalLanguageTip) {
    EngineLog::Info("AddMessageBoxDataAndShow:{0}_{1}", data.Title, data.Message);
    // The box is older than the dictionary, so its template cannot name the words.
    Label({m_btnConfig0, m_btnConfig1, m_btnConfig2}, "Confirm");
    Label({m_btnCancel1, m_btnCancel2}, "Cancel");
    Label({m_btnOther2}, "Other");
    // Exactly one of the three layouts must match in ShowMessageBox, so 0 becomes 1 and 7 becomes
    // 3.
    data.Mode = Clamp(data.Mode, 1, 3);
    if (useLocalLanguageTip) {
        data.Title = LocalizeIfKey(data.Title);
        data.Message = LocalizeIfKey(data.Message);
    }
    MessageBoxStack.push_back(std::move(data));
    // During the pause the new question just waits, and ShowNextAfterPause picks it up. With a
    // question already on screen this draws that same one again.
    if (!m_pause) ShowMessageBox();
}

void MessageBoxUIForm::ShowMessageBox() {
    // Nothing else switches the outer mask, so it stays up through the pause between two
    // questions.
    m_goMaskMaster->SetActive(!MessageBoxStack.empty());
    if (MessageBoxStack.empty()) return;
    const MeesageData& data = MessageBoxStack.front();
    m_txtTitle->SetText(data.Title);
    m_txtMesage->SetText(data.Message);
    m_goMask->SetActive(true);
    m_goMode0->SetActive(data.Mode == 1);
    m_goMode1->SetActive(data.Mode == 2);
    m_goMode2->SetActive(data.Mode == 3);
}

void MessageBoxUIForm::Answer(std::function<void()> MeesageData::*choice) {
    if (MessageBoxStack.empty()) return;
    // Copied, because pop_front destroys the question that holds it.
    const std::function<void()> callback = MessageBoxStack.front().*choice;
    MessageBoxStack.pop_front();
    m_goMask->SetActive(false);
    StartRoutine(m_pause, ShowNextAfterPause());
    // Called last, since it may add a question itself; by then the queue has moved on and the
    // pause makes the new one wait.
    if (callback) callback();
}

void MessageBoxUIForm::OnClickedOtherButton() {
    if (MessageBoxStack.empty()) return;
    // Runs from a copy, so the function stays alive even if the queue changes while it runs.
    if (const auto callback = MessageBoxStack.front().Other) callback();
}

Routine MessageBoxUIForm::ShowNextAfterPause() {
    co_await WaitRealSeconds(0.3);
    ShowMessageBox();
}

}  // namespace orv
