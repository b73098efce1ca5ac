/*
 * Answers a request for an ad in one of three ways: it runs the callbacks at once for a player who
 * is spared ads, hands a ready ad to MyTopOn, or asks for the label to be loaded and shows a tip.
 * The request event leads here only while the script module is off.
 */
#include "services/AdvertComponent.h"

#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "engine/Binder.h"
#include "events/FlowEvents.h"
#include "events/ServiceEvents.h"
#include "events/ShopEvents.h"
#include "hotfix/HotFixComponent.h"
#include "services/ServiceSupport.h"
#include "services/TopOnComponent.h"
#include "shell/GameManagerComponent.h"

namespace orv {
namespace {

// IgnoreAds counts only together with GM rights; set for another player it changes nothing.
bool IsSparedAds() {
    const GameManagerComponent& manager = *MyGameEntry::MyGameManager;
    return Services::InEditor() || (manager.IsGM() && manager.IgnoreAds) || manager.FreeAds();
}

}  // namespace

REGISTER_BEHAVIOUR(AdvertComponent);

void AdvertComponent::OnStart() {
    Subscribe<RequestShowAdEventArgs>([this](const RequestShowAdEventArgs& e) {
        if (!MyGameEntry::MyHotFix->EnableHotFix) ShowAd(e.AdLabel, e.ShowCallBack, e.RewardCallBack, e.CloseCallBack);
    });
}

void AdvertComponent::ShowAd(const std::string& label, AdCallBack show, AdCallBack reward, AdCallBack close) {
    const AdCallBack rewardAndCount = [reward](const std::string& playedLabel) {
        // The caller's reward goes first, so that the save requested by OnRewardCallBack comes
        // after what the caller granted.
        InvokeIfSet(reward, playedLabel);
        OnRewardCallBack(playedLabel);
    };
    if (IsSparedAds()) {
        for (const AdCallBack& step : {show, rewardAndCount, close}) InvokeIfSet(step, label);
    } else if (MyGameEntry::MyTopOn->IsReady(label, true)) {
        WillStartShowAd();
        MyGameEntry::MyTopOn->ShowAd(label, show, rewardAndCount, close);
    } else {
        // None of the three callbacks is passed on here, so a caller must not wait for close to go
        // on.
        MyGameEntry::MyTopOn->LoadAdLabel(label);
        ShowTip("NotAd");
    }
}

void AdvertComponent::WillStartShowAd() { Fire<RequestSaveGameDataFileEventArgs>(false, "即将开始展示广告"); }

void AdvertComponent::OnRewardCallBack(const std::string& label) {
    Fire<AdRewardFinishedEventArgs>(label);
    FireQueued<RequestSaveGameDataFileEventArgs>(false, "广告奖励回调");
}

void AdvertComponent::SetMute(bool mute) {
    for (const char* group : {"Music", "Sound", "UISound"}) SoundExtension::Mute(group, mute);
}

}  // namespace orv
