/*
 * Reads the notices out of the answer to the version request and starts one routine for each. The
 * handlers are subscribed before the request is sent and removed as soon as its answer or failure
 * comes in.
 */
#include "shell/MessageComponent.h"

#include <ranges>

#include "common/MyGameEntry.h"
#include "engine/Binder.h"
#include "engine/Containers.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/Json.h"
#include "framework/WebRequestComponent.h"
#include "shell/BuiltinDataComponent.h"

namespace orv {

REGISTER_BEHAVIOUR(MessageComponent);

void MessageComponent::RequestMessage() {
    const std::string url = MyGameEntry::BuiltinData->CurrentPlatFormURL();
    if (url.empty()) return;
    // Drops the handlers of an earlier request, so that one answer is not handled twice.
    UnsubscribeAll();
    // The address is captured by value because the handler outlives this function. It is needed to
    // pick out the right answer, as the event is raised for other requests too.
    Subscribe<WebRequestSuccessEventArgs>([this, url](const WebRequestSuccessEventArgs& e) {
        if (e.WebRequestUri != url) return;
        UnsubscribeAll();
        MyMessageData = TryFromJson<MessageData>(e.Response.Body);
        ExcuteMessage();
    });
    Subscribe<WebRequestFailureEventArgs>([this, url](const WebRequestFailureEventArgs& e) {
        if (e.WebRequestUri != url) return;
        EngineLog::Error("{0}", e.ErrorMessage);
        Log::Warning("RequestMessage Failure.");
        UnsubscribeAll();
    });
    MyGameEntry::WebRequest->AddWebRequest(url, this);
}

const std::vector<MessageContent>* MessageComponent::GetCurrentLanguageTypeMessage() const {
    SystemLanguage language = Device::Language();
    if (language == SystemLanguage::Chinese) language = SystemLanguage::ChineseSimplified;
    return MyMessageData ? orv::Find(MyMessageData->MessageSet, ToText(language)) : nullptr;
}

void MessageComponent::ExcuteMessage() {
    const auto* listed = GetCurrentLanguageTypeMessage();
    if (!listed) return;
    std::vector<MessageContent> notices = *listed;
    std::ranges::stable_sort(notices, {}, &MessageContent::Rank);
    // Ranks 1, 3, 2 are sorted to 1, 2, 3 and started as 3, 2, 1. Among equal ranks the one listed
    // last starts first.
    for (const MessageContent& notice : notices | std::views::reverse) StartRoutine(ExcuteMessage(notice));
}

// Owns its notice, because the caller's list is gone by the time the first wait ends, and the
// event carries a pointer to it.
Routine MessageComponent::ExcuteMessage(MessageContent mc) {
    co_await WaitSeconds(mc.FirstDalayTime);
    // The test comes at the end, so a notice that does not loop is still shown once.
    do {
        Fire<ShowMessageBarEventArgs>(&mc);
        co_await WaitSeconds(mc.LoopTime);
    } while (mc.LoopShow);
}

}  // namespace orv
