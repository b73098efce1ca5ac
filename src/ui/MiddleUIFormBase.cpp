/*
 * Subscribes a form opened with AutoClose data to the close request; other or missing data adds no
 * subscription.
 */
#include "ui/MiddleUIFormBase.h"

#include "events/FlowEvents.h"

namespace orv {

void MiddleUIFormBase::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    const auto* data = userData.As<MiddleUIFormBaseData>();
    if (data && data->AutoClose) Subscribe<RequestCloseMiddleUIFormEventArgs>([this] { Close(true); });
}

}  // namespace orv
