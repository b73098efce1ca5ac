// The outside services: account, play-time limits, cloud archive, mail, rewarded ads and analytics.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/Enums.h"
#include "framework/Event.h"

namespace orv {

// Account login.

struct RequestCheckTapLoginStatusEventArgs : Event<RequestCheckTapLoginStatusEventArgs> {};
// Finished does not mean logged in: the record has no result, so a listener must look up the login
// state itself.
struct CheckTapLoginStatusFinishedEventArgs : Event<CheckTapLoginStatusFinishedEventArgs> {};
struct RequestTapTapLoginEventArgs : Event<RequestTapTapLoginEventArgs> {};
struct TapLoginSuccessEventArgs : Event<TapLoginSuccessEventArgs> {};

struct TapLoginFailEventArgs : Event<TapLoginFailEventArgs> {
    // Left unset this is 0, so the code tells something only when the sender fills it in.
    int ErrorCode{};
};

struct RequestTapTapLogOutEventArgs : Event<RequestTapTapLogOutEventArgs> {};
struct TapLoginDataChangedEventArgs : Event<TapLoginDataChangedEventArgs> {};

// Play-time limits for minors.

struct RequestTapTapAntiAddictionEventArgs : Event<RequestTapTapAntiAddictionEventArgs> {};
struct AntiAddictionStatusChangedEventArgs : Event<AntiAddictionStatusChangedEventArgs> {};

// Cloud archive.

struct RequestCheckArchiveEventArgs : Event<RequestCheckArchiveEventArgs> {};
struct CheckCOSArchiveFinishedEventArgs : Event<CheckCOSArchiveFinishedEventArgs> {};
// The other outcome of the check. Code that waits for the check must listen for this as well as
// the finished record, or a failure leaves it waiting.
struct CheckCOSArchiveFailEventArgs : Event<CheckCOSArchiveFailEventArgs> {};
struct RequestDownloadArchivesEventArgs : Event<RequestDownloadArchivesEventArgs> {};
struct WillStartDownLoadArchivesEventArgs : Event<WillStartDownLoadArchivesEventArgs> {};

/// The user data holds the bytes of the archive.
struct DownLoadArchiveSuccessEventArgs : Event<DownLoadArchiveSuccessEventArgs> {};

struct DownLoadArchiveFailEventArgs : Event<DownLoadArchiveFailEventArgs> {};

/// SaveGameDataFile asks for a save first. An automatic upload starts no cool-down.
struct RequestUploadArchivesEventArgs : Event<RequestUploadArchivesEventArgs> {
    // Left false, no save is asked for, so a caller that needs the latest progress in the archive
    // must set it.
    bool SaveGameDataFile{};
    bool AutoUpload{};
};

/// AutoLoad repeats the request's AutoUpload.
struct UpLoadArchiveSuccessEventArgs : Event<UpLoadArchiveSuccessEventArgs> {
    // Concerns uploading despite its name: a request with AutoUpload true comes back with AutoLoad
    // true.
    bool AutoLoad{};
};

// Carries neither a reason nor the automatic flag, so a listener cannot tell from it which kind of
// upload failed.
struct UpLoadArchiveFailEventArgs : Event<UpLoadArchiveFailEventArgs> {};

// Mail box, gift codes and the ad-free list.

struct RequestDownLoadMailBoxEventArgs : Event<RequestDownLoadMailBoxEventArgs> {};
struct RequestDownLoadGiftEventArgs : Event<RequestDownLoadGiftEventArgs> {};
struct RequestDownLoadFreeAdsListEventArgs : Event<RequestDownLoadFreeAdsListEventArgs> {};

struct RequestReadMailEventArgs : Event<RequestReadMailEventArgs> {
    int MailID{};
};

struct RequestMailContentConfirmEventArgs : Event<RequestMailContentConfirmEventArgs> {
    int MailID{};
};

// Has no MailID, unlike the request, so a listener has to refresh without knowing which mail it
// was.
struct ConfirmMailContentSuccessEventArgs : Event<ConfirmMailContentSuccessEventArgs> {};
struct MailStatusChangedEventArgs : Event<MailStatusChangedEventArgs> {};
struct CachedMailImageSuccessEventArgs : Event<CachedMailImageSuccessEventArgs> {};

/// Redeems a gift code.
struct RequestExcuteCDKeyEventArgs : Event<RequestExcuteCDKeyEventArgs> {
    std::string CDKey{};
};

struct OpenLoginUIFormSuccessEventArgs : Event<OpenLoginUIFormSuccessEventArgs> {};

// Rewarded ads. A label is the game's name for an offer; an id is the network's name for its ad unit.

/// Each callback receives the label.
struct RequestShowAdEventArgs : Event<RequestShowAdEventArgs> {
    // The name the script knows this record by. It is not derived from the C++ namespace, which is
    // orv, so it must stay the same if the struct is moved or renamed.
    static constexpr std::string_view FullName = "GameMain.RequestShowAdEventArgs";
    // The game's label, not the AdID of the TopOn records below; passing one for the other names
    // the wrong thing.
    std::string AdLabel{};
    // All three callbacks are empty unless set, and calling an empty std::function throws, so test
    // each before the call. Whatever they capture by reference must outlive the ad.
    std::function<void(const std::string&)> ShowCallBack{};
    // Separate from closing, so a reward belongs here and not in CloseCallBack.
    std::function<void(const std::string&)> RewardCallBack{};
    std::function<void(const std::string&)> CloseCallBack{};
};

struct InitiaTopOnSDKSuccessEventArgs : Event<InitiaTopOnSDKSuccessEventArgs> {};
struct InitiaTopOnSDKFaileEventArgs : Event<InitiaTopOnSDKFaileEventArgs> {};
struct RequestLoadAllTopOnAdEventArgs : Event<RequestLoadAllTopOnAdEventArgs> {};

struct RequestLoadTopOnAdEventArgs : Event<RequestLoadTopOnAdEventArgs> {
    std::string AdID{};
};

struct RequestAutoReLoadTopOnAdEventArgs : Event<RequestAutoReLoadTopOnAdEventArgs> {
    std::string AdID{};
};

struct TopOnAdStartPlayEventArgs : Event<TopOnAdStartPlayEventArgs> {
    std::string AdID{};
};

struct TopOnAdRewardEventArgs : Event<TopOnAdRewardEventArgs> {
    // The network's id, whereas the callbacks of RequestShowAdEventArgs expect the label, so it
    // has to be matched to its label before they are called.
    std::string AdID{};
};

struct TopOnAdCloseEventArgs : Event<TopOnAdCloseEventArgs> {
    std::string AdID{};
};

struct RequestReloadSecondAdEventArgs : Event<RequestReloadSecondAdEventArgs> {
    std::string AdLabel{};
    std::string AdID{};
};

struct RequestUpdateSecondAdStatusEventArgs : Event<RequestUpdateSecondAdStatusEventArgs> {
    std::string AdLabel{};
    // Spelled AdId here and AdID in the other records; code that names the field must follow each.
    std::string AdId{};
    SecondAdStatus Status{};
};

struct SecondAdsInitCallBackEventArgs : Event<SecondAdsInitCallBackEventArgs> {
    // One record reports both outcomes, where TopOn has a success and a failure record, so test
    // this before using the second ads.
    bool Result{};
};

struct PlaySupportAdRewardEventArgs : Event<PlaySupportAdRewardEventArgs> {};

// Analytics.

struct RequestCollectEventEventArgs : Event<RequestCollectEventEventArgs> {
    std::string EventKey{};
    // Always text, so a sender with a number has to format it first.
    std::string EventValue{};
};

}  // namespace orv
