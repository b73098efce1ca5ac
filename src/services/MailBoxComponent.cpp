#include "services/MailBoxComponent.h"

#include "common/MyGameEntry.h"
#include "engine/Binder.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "events/ServiceEvents.h"
#include "framework/Files.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "framework/WebRequestComponent.h"
#include "services/ServiceSupport.h"
#include "shell/GameManagerComponent.h"
#include "state/GameDataComponent.h"
#include "state/Gifts.h"

namespace orv {
namespace {

constexpr char SaveKey[] = "MyMailBoxData";
constexpr int DownloadRetries = 3;

struct RemoteList {
    const char* path;
    /// {0} is the kind of the request's result, {1} the address.
    const char* failureLine;
    const char* unreadableLine;
};
constexpr RemoteList MailList{"MailBox/MailBox.txt", "处理下载邮件错误：{0}", "处理下载邮件异常："};
constexpr RemoteList GiftList{"Gift/Gift.txt", "处理下载礼包错误：{0}\n{1}", "处理下载礼包异常："};

/// Tries until `accept` takes an answer without throwing, or the retries are used up.
Routine DownLoadList(RemoteList list, std::function<void(const std::string& body)> accept) {
    const WebRequest request{.Url = MyGameEntry::MyGameManager->RemoteListURL(list.path)};
    if (request.Url.empty()) co_return;
    for (int attempt = 0; attempt <= DownloadRetries; ++attempt) {
        const WebCall call = MyGameEntry::WebRequest->Send(request);
        co_await call.Done();
        if (const WebResult result = call.Response().Result; result != WebResult::Success) {
            const char* kind = result == WebResult::ProtocolError ? "ProtocolError" : "ConnectionError";
            Services::LogFailure(Format(list.failureLine, kind, request.Url));
            continue;
        }
        try {
            co_return accept(call.Response().Body);
        } catch (const Error& failure) {
            Services::LogFailure(Format("{0}{1} \t  {2}", list.unreadableLine, failure.what(), failure.StackTrace()));
        }
    }
}

/// A document without its list is no empty list: taking it for one would forget what has been claimed.
template <class List>
List ReadList(const std::string& body, std::string_view listMember) {
    const JsonDocument document(body);
    if (!document.Root().Member(listMember)) Fail("'{0}' is missing.", listMember);
    List list;
    ReadJson(document.Root(), list);
    return list;
}

Language CurrentLanguage() { return MyGameEntry::Localization->GetLanguage(); }

std::string ImageFileName(int id, Language language) { return Format("MailBox_{0}_{1}.png", id, language); }

}  // namespace

REGISTER_BEHAVIOUR(MailBoxComponent);

void MailBoxComponent::OnStart() {
    Subscribe<ReadyInitGameDataEventArgs>(&MailBoxComponent::InitAllData);
    Subscribe<SaveGameDataEventArgs>(&MailBoxComponent::SaveGameData);
    Subscribe<RequestReadMailEventArgs>([this](const RequestReadMailEventArgs& e) {
        if (!IsReaded(e.MailID)) SetMailStatus(e.MailID, MailStatus::Readed);
    });
    Subscribe<RequestMailContentConfirmEventArgs>(
        [this](const RequestMailContentConfirmEventArgs& e) { ConfirmMail(e.MailID); });
    Subscribe<RequestExcuteCDKeyEventArgs>([this](const RequestExcuteCDKeyEventArgs& e) { ExcuteGift(e.CDKey); });
    Subscribe<RequestDownLoadMailBoxEventArgs>([this] { StartOrStopDownLoadMailBox(true); });
    Subscribe<RequestDownLoadGiftEventArgs>([this] { StartOrStopDownLoadGift(true); });
    StartOrStopDownLoadMailBox(true);
    StartOrStopDownLoadGift(true);
}

void MailBoxComponent::StartOrStopDownLoadMailBox(bool value) {
    if (!value) return m_corDownLoadGMList.Stop();
    const auto accept = [this](const std::string& body) {
        MailBoxInfo = ReadMailList(body);
        SyncMailBoxData();
    };
    StartRoutine(m_corDownLoadGMList, DownLoadList(MailList, accept));
}

void MailBoxComponent::StartOrStopDownLoadGift(bool value) {
    if (!value) return m_corDownGift.Stop();
    const auto accept = [this](const std::string& body) { GiftInfo = ReadGiftList(body); };
    StartRoutine(m_corDownGift, DownLoadList(GiftList, accept));
}

MailBoxItemInfoDataSet MailBoxComponent::ReadMailList(const std::string& body) {
    return ReadList<MailBoxItemInfoDataSet>(body, "MailBoxItemSet");
}

GiftData MailBoxComponent::ReadGiftList(const std::string& body) { return ReadList<GiftData>(body, "GiftList"); }

void MailBoxComponent::InitAllData() {
    MyData = MyGameEntry::Setting->GetObject<MailBoxDataSet>(SaveKey).value_or(MailBoxDataSet{});
    SyncMailBoxData();
    CheckMailImage();
}

void MailBoxComponent::SaveGameData() {
    if (MyData) MyGameEntry::Setting->SetObject(SaveKey, *MyData);
}

void MailBoxComponent::SyncMailBoxData() {
    if (!MailBoxInfo || !MyData) return;
    std::set<int> listed;
    for (const MailBoxItemInfoDatas& mail : MailBoxInfo->MailBoxItemSet) {
        for (const auto& [language, entry] : mail.MailBoxData) {
            listed.insert(entry.ID);
            if (!HasMailID(entry.ID)) MyData->MailDataSet.push_back({entry.ID, entry.ImageURL, MailStatus::Null});
        }
    }
    std::erase_if(MyData->MailDataSet, [&](const MailBoxData& record) { return !listed.contains(record.ID); });
}

MailBoxData* MailBoxComponent::FindRecord(int id) { return const_cast<MailBoxData*>(GetMail(id)); }

const MailBoxData* MailBoxComponent::GetMail(int id) const {
    if (!MyData) return nullptr;
    const auto found = std::ranges::find(MyData->MailDataSet, id, &MailBoxData::ID);
    return found == MyData->MailDataSet.end() ? nullptr : &*found;
}

bool MailBoxComponent::IsReaded(int id) const { return HasMailID(id) && GetMail(id)->Status != MailStatus::Null; }

bool MailBoxComponent::IsConfirmed(int id) const {
    return HasMailID(id) && GetMail(id)->Status == MailStatus::Confirmed;
}

bool MailBoxComponent::HasNotReadMail() const {
    const auto isUnread = [this](const MailBoxData& record) { return !IsReaded(record.ID); };
    return MyData && std::ranges::any_of(MyData->MailDataSet, isUnread);
}

std::vector<const MailBoxItemInfo*> MailBoxComponent::GetListedMails() const {
    std::vector<const MailBoxItemInfo*> mails;
    if (!MailBoxInfo) return mails;
    for (const MailBoxItemInfoDatas& mail : MailBoxInfo->MailBoxItemSet) {
        if (const auto* entry = orv::Find(mail.MailBoxData, ToText(CurrentLanguage()))) mails.push_back(entry);
    }
    return mails;
}

const MailBoxItemInfo* MailBoxComponent::FindListedMail(int id) const {
    const auto mails = GetListedMails();
    const auto found = std::ranges::find(mails, id, &MailBoxItemInfo::ID);
    return found == mails.end() ? nullptr : *found;
}

void MailBoxComponent::SetMailStatus(int id, MailStatus status) {
    MailBoxData* record = FindRecord(id);
    if (record && std::exchange(record->Status, status) != status) Fire<MailStatusChangedEventArgs>();
}

void MailBoxComponent::ConfirmMail(int id) {
    const MailBoxItemInfo* mail = FindListedMail(id);
    if (!mail || !HasMailID(id) || IsConfirmed(id)) return;

    RewardList listed;
    for (const auto& [reward, row, count] : mail->AllResDataSet) listed.push_back({reward, row, count});
    if (!Gifts::ClaimMail(mail->Gold, listed)) return;
    SetMailStatus(id, MailStatus::Confirmed);
    Fire<ConfirmMailContentSuccessEventArgs>();
}

Sprite MailBoxComponent::GetMailImage(const std::string& fileName) const { return ValueOr(MailImages, fileName); }

Sprite MailBoxComponent::GetMailImage(int id, Language language) const {
    return GetMailImage(ImageFileName(id, language));
}

void MailBoxComponent::CheckMailImage() {
    for (const MailBoxItemInfo* mail : GetListedMails()) {
        StartRoutine(LoadOrDownLoadImage(mail->ID, CurrentLanguage(), mail->ImageURL));
    }
}

Routine MailBoxComponent::LoadOrDownLoadImage(int id, Language language, std::string imageURL) {
    const std::string name = ImageFileName(id, language);
    const std::filesystem::path file = Services::DataFolder() / name;
    if (const auto cached = HasMailID(id) && GetMail(id)->ImageURL == imageURL ? ReadDataFile(file) : std::nullopt) {
        if (const Sprite image = Sprite::FromImageBytes(*cached, PictureFit)) co_return CacheMailImage(name, image);
        Services::LogFailure("IO加载本地图片异常：" + file.string());
    }

    Services::Picture picture;
    co_await Services::FetchPicture(imageURL, picture, PictureFit);
    if (!picture.Image) co_return;
    if (const std::error_code error = WriteFileAtomically(file, picture.Bytes)) {
        Services::LogFailure("处理下载网络邮件图片异常：" + error.message());
    } else if (MailBoxData* record = FindRecord(id)) {
        // Only now, or the old file would pass for the new picture after a failed fetch.
        record->ImageURL = imageURL;
    }
    CacheMailImage(name, picture.Image);
    EngineLog::Info("缓存网络邮件图片:{0}", name);
}

void MailBoxComponent::CacheMailImage(const std::string& fileName, Sprite image) {
    const auto bytesOf = [](const Sprite& picture) {
        return picture ? std::size_t(picture.Size().x) * std::size_t(picture.Size().y) * 4 : 0;
    };
    const std::size_t replaced = bytesOf(ValueOr(MailImages, fileName));
    if (m_pictureBytes - replaced + bytesOf(image) > PictureBudget) {
        return Services::LogFailure(
            Format("The mail picture '{0}' would pass the memory for pictures, and is not shown.", fileName));
    }
    m_pictureBytes += bytesOf(image) - replaced;
    MailImages[fileName] = std::move(image);
    Fire<CachedMailImageSuccessEventArgs>();
}

}  // namespace orv
