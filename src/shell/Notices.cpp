/*
 * Short ways to tell the player something. Tips and system messages are fired as events, which
 * GameManagerComponent::StartForms answers, so nothing appears before that has run; ShowSuperTip
 * opens its form directly.
 */
#include "common/Notices.h"

#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "events/FlowEvents.h"
#include "framework/EventBus.h"

namespace orv {

void ShowTipText(std::string text) { Fire<RequestShowTipEventArgs>(std::move(text)); }

void ShowTipAbout(std::string_view reasonKey, std::string_view subjectKey) {
    ShowTipText(Localize(reasonKey) + "：" + Localize(subjectKey));
}

void ShowSuperTip(std::string text, Color color) {
    UIExtension::OpenUIForm(UIFormId::SuperTipUIForm,
                            SuperTipUIFormData{.Content = std::move(text), .TipColor = color});
}

void PostSystemMessage(SystemMessageType type, std::string text) {
    Fire<RequestCreateSystemMessageEventArgs>(type, std::move(text));
}

}  // namespace orv
