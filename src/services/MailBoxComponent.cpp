/*
 * Keeps two downloaded lists, mails and gift codes, beside a saved record of what the player has
 * read, confirmed and claimed. The mail list and the save arrive in either order, and they are
 * merged as soon as both are there. Records then decide which mails still count as unread, which
 * can pay out, and which picture files on the disk may stay. Pictures are loaded by a few routines
 * that share one queue, from the disk if the recorded address still matches and otherwise from the
 * network, within one bound for memory and another for the disk. Changes to the records reach the
 * save only when the game saves.
 */
#include "services/MailBoxComponent.h"

#include <unordered_set>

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

// Reading and saving share this key; under a new name the old records would no longer be found.
constexpr char SaveKey[] = "MyMailBoxData";
// Retries come on top of the first attempt, so a list is requested at most four times.
constexpr int DownloadRetries = 3;

// What DownLoadList needs to know of one list: where it lies and how its two kinds of failure are
// logged.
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
    // Without an address there is nothing to ask for, and no failure is logged.
    if (request.Url.empty()) co_return;
    for (int attempt = 0; attempt <= DownloadRetries; ++attempt) {
        const WebCall call = MyGameEntry::WebRequest->Send(request);
        co_await call.Done();
        // A failed request uses up an attempt, and the next one starts without a wait.
        if (const WebResult result = call.Response().Result; result != WebResult::Success) {
            const char* kind = result == WebResult::ProtocolError ? "ProtocolError" : "ConnectionError";
            Services::LogFailure(Format(list.failureLine, kind, request.Url));
            continue;
        }
        try {
            // The body is handed over inside the try, so a document that cannot be read is logged
            // and downloaded again like a failed request. The list from an earlier download stays,
            // as the assignment in accept is never reached.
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

// ForgetUnlistedPictures takes this name apart and FitsPictureDiskBudget looks for its prefix, so
// a new pattern has to be changed there too.
std::string ImageFileName(int id, Language language) { return Format("MailBox_{0}_{1}.png", id, language); }

/// Curl refuses an address with a control character, and in the save each would take six bytes. The bound counts the
/// address as the save writes it, where a quote or a backslash takes two: a list is read only when it is sound UTF-8,
/// which the save writes as it stands.
bool IsStorableAddress(std::string_view address) {
    const auto isEscaped = [](char letter) { return letter == '"' || letter == '\\'; };
    // An address of 2040 bytes that includes 8 quotes counts as 2048 and fits; with 9 quotes among
    // them it does not. The cast to an unsigned byte matters: where char is signed, the bytes of
    // non-ASCII letters are negative and would pass for control characters. An empty address is
    // accepted.
    return address.size() + std::size_t(std::ranges::count_if(address, isEscaped)) <=
               MailBoxComponent::MostImageURLBytes &&
           std::ranges::none_of(address, [](char letter) { return std::uint8_t(letter) < 0x20 || letter == 0x7F; });
}

// Every mail that the save keeps, with its address at the bound, fits in the room that a restore leaves for play.
static_assert(MailBoxComponent::MostMails * (MailBoxComponent::MostImageURLBytes + 64) <=
              SettingComponent::MostSaveBytes - SettingComponent::MostRestoredBytes);

}  // namespace

REGISTER_BEHAVIOUR(MailBoxComponent);

void MailBoxComponent::OnStart() {
    Subscribe<ReadyInitGameDataEventArgs>(&MailBoxComponent::InitAllData);
    Subscribe<SaveGameDataEventArgs>(&MailBoxComponent::SaveGameData);
    Subscribe<RequestReadMailEventArgs>([this](const RequestReadMailEventArgs& e) {
        // A confirmed mail counts as read already, so opening it again does not set it back to
        // Readed, which would let it be confirmed twice.
        if (!IsReaded(e.MailID)) SetMailStatus(e.MailID, MailStatus::Readed);
    });
    Subscribe<RequestMailContentConfirmEventArgs>(
        [this](const RequestMailContentConfirmEventArgs& e) { ConfirmMail(e.MailID); });
    Subscribe<RequestExcuteCDKeyEventArgs>([this](const RequestExcuteCDKeyEventArgs& e) { ExcuteGift(e.CDKey); });
    Subscribe<RequestDownLoadMailBoxEventArgs>([this] { StartOrStopDownLoadMailBox(true); });
    Subscribe<RequestDownLoadGiftEventArgs>([this] { StartOrStopDownLoadGift(true); });
    // The downloads do not wait for the game data. If the mail list comes first, SyncMailBoxData
    // does nothing until InitAllData calls it again.
    StartOrStopDownLoadMailBox(true);
    StartOrStopDownLoadGift(true);
}

void MailBoxComponent::StartOrStopDownLoadMailBox(bool value) {
    if (!value) return m_corDownLoadGMList.Stop();
    const auto accept = [this](const std::string& body) {
        MailListCuts cuts;
        MailBoxInfo = ReadMailList(body, &cuts);
        if (cuts.Mails > 0) {
            Services::LogFailure(
                Format("The mail list holds more than {0} mails. The last {1} are left out.", MostMails, cuts.Mails));
        }
        if (cuts.Addresses > 0) {
            Services::LogFailure(
                Format("{0} mails have a picture address that is longer than {1} bytes, or no "
                       "address at all, and are shown without their picture.",
                       cuts.Addresses, MostImageURLBytes));
        }
        SyncMailBoxData();
    };
    StartRoutine(m_corDownLoadGMList, DownLoadList(MailList, accept));
}

void MailBoxComponent::StartOrStopDownLoadGift(bool value) {
    if (!value) return m_corDownGift.Stop();
    // Claimed codes live in MyData, so replacing this list does not make a claimed code redeemable
    // again.
    const auto accept = [this](const std::string& body) { GiftInfo = ReadGiftList(body); };
    StartRoutine(m_corDownGift, DownLoadList(GiftList, accept));
}

// The bound counts different ids, not mails, because each language entry has an id of its own and
// each id becomes a record in the save. With 999 ids so far, a mail that brings one new id is
// kept, and one that brings two is cut along with every mail after it.
MailBoxItemInfoDataSet MailBoxComponent::ReadMailList(const std::string& body, MailListCuts* cuts) {
    MailBoxItemInfoDataSet list = ReadList<MailBoxItemInfoDataSet>(body, "MailBoxItemSet");
    MailListCuts made;
    std::unordered_set<int> ids;
    std::vector<MailBoxItemInfoDatas>& mails = list.MailBoxItemSet;
    for (auto mail = mails.begin(); mail != mails.end(); ++mail) {
        std::unordered_set<int> added;
        for (const auto& [language, entry] : mail->MailBoxData) {
            if (!ids.contains(entry.ID)) added.insert(entry.ID);
        }
        if (Count(ids) + Count(added) > MostMails) {
            // Counted before the erase, which ends the iterator; for the same reason the loop must
            // stop here.
            made.Mails = ToInt(mails.end() - mail);
            mails.erase(mail, mails.end());
            break;
        }
        ids.merge(added);
        for (auto& [language, entry] : mail->MailBoxData) {
            // A bad address costs the entry its picture, not the mail. Clearing it here keeps it
            // from being fetched or copied into a record.
            if (IsStorableAddress(entry.ImageURL)) continue;
            entry.ImageURL.clear();
            ++made.Addresses;
        }
    }
    if (cuts) *cuts = made;
    return list;
}

GiftData MailBoxComponent::ReadGiftList(const std::string& body) {
    GiftData list = ReadList<GiftData>(body, "GiftList");
    // A code of exactly 256 bytes stays, and one of 257 goes.
    std::erase_if(list.GiftList, [](const std::string& code) { return code.size() > MostGiftCodeBytes; });
    return list;
}

// The order matters. The records are bounded and matched with the list first, because
// CheckMailImage keeps or removes picture files by the records that are left. Without a saved
// object the player starts with empty records.
void MailBoxComponent::InitAllData() {
    MyData = MyGameEntry::Setting->GetObject<MailBoxDataSet>(SaveKey).value_or(MailBoxDataSet{});
    BoundRecords();
    SyncMailBoxData();
    CheckMailImage();
}

void MailBoxComponent::BoundRecords() {
    // Repeated ids go before the count is cut, so that they take no places from other mails: ids
    // 5, 5, 7 become 5, 7.
    std::vector<MailBoxData>& records = MyData->MailDataSet;
    std::unordered_set<int> ids;
    // Only the first record of an id was ever read.
    std::erase_if(records, [&](const MailBoxData& record) { return !ids.insert(record.ID).second; });
    if (Count(records) > MostMails) records.resize(MostMails);
    for (MailBoxData& record : records) {
        // Its picture is fetched again.
        if (!IsStorableAddress(record.ImageURL)) record.ImageURL.clear();
    }
}

void MailBoxComponent::SaveGameData() {
    // A save that comes before the game data is ready must write nothing, or empty records would
    // replace the stored ones.
    if (MyData) MyGameEntry::Setting->SetObject(SaveKey, *MyData);
}

// In one pass over each, however long the lists are.
void MailBoxComponent::SyncMailBoxData() {
    // Called from both sides, after a download and after loading; the later call finds both parts
    // and does the work.
    if (!MailBoxInfo || !MyData) return;
    std::unordered_set<int> listed;
    for (const MailBoxItemInfoDatas& mail : MailBoxInfo->MailBoxItemSet) {
        for (const auto& [language, entry] : mail.MailBoxData) listed.insert(entry.ID);
    }
    std::vector<MailBoxData>& records = MyData->MailDataSet;
    // A record goes when no mail in any language carries its id. Changing the language therefore
    // loses nothing. Pointers from GetMail or FindRecord do not outlive this method, as records
    // are erased and added.
    std::erase_if(records, [&](const MailBoxData& record) { return !listed.contains(record.ID); });
    std::unordered_set<int> saved;
    for (const MailBoxData& record : records) saved.insert(record.ID);
    for (const MailBoxItemInfoDatas& mail : MailBoxInfo->MailBoxItemSet) {
        for (const auto& [language, entry] : mail.MailBoxData) {
            // The insert fails for an id that is already recorded, so entries sharing an id make
            // one record. Existing records keep their old address on purpose of the cache check: a
            // differing address in the list is how LoadOrDownLoadImage notices a new picture.
            if (saved.insert(entry.ID).second) records.push_back({entry.ID, entry.ImageURL, MailStatus::Null});
        }
    }
}

// The cast is sound because this method is not const, so the record it points to may be changed.
MailBoxData* MailBoxComponent::FindRecord(int id) { return const_cast<MailBoxData*>(GetMail(id)); }

const MailBoxData* MailBoxComponent::GetMail(int id) const {
    if (!MyData) return nullptr;
    const auto found = std::ranges::find(MyData->MailDataSet, id, &MailBoxData::ID);
    return found == MyData->MailDataSet.end() ? nullptr : &*found;
}

// The id is tested first, as GetMail gives null for an unknown one. Any status but Null counts as
// read, Confirmed included.
bool MailBoxComponent::IsReaded(int id) const { return HasMailID(id) && GetMail(id)->Status != MailStatus::Null; }

bool MailBoxComponent::IsConfirmed(int id) const {
    return HasMailID(id) && GetMail(id)->Status == MailStatus::Confirmed;
}

// The records have one id each, so each is the first of its id.
bool MailBoxComponent::HasNotReadMail() const {
    const auto isUnread = [](const MailBoxData& record) { return record.Status == MailStatus::Null; };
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

// Searches the entries of the current language only, so an id that exists just in another language
// is not found.
const MailBoxItemInfo* MailBoxComponent::FindListedMail(int id) const {
    const auto mails = GetListedMails();
    const auto found = std::ranges::find(mails, id, &MailBoxItemInfo::ID);
    return found == mails.end() ? nullptr : *found;
}

void MailBoxComponent::SetMailStatus(int id, MailStatus status) {
    MailBoxData* record = FindRecord(id);
    // The exchange stores the new status and hands back the old one, so the event is fired only
    // for a real change and not for an unknown id.
    if (record && std::exchange(record->Status, status) != status) Fire<MailStatusChangedEventArgs>();
}

void MailBoxComponent::ConfirmMail(int id) {
    const MailBoxItemInfo* mail = FindListedMail(id);
    if (!mail || !HasMailID(id) || IsConfirmed(id)) return;

    RewardList listed;
    for (const auto& [reward, row, count] : mail->AllResDataSet) listed.push_back({reward, row, count});
    // The reward comes first. If it is refused, the status stays as it was and the mail can be
    // confirmed later; marking it before would lose the reward.
    if (!Gifts::ClaimMail(mail->Gold, listed)) return;
    SetMailStatus(id, MailStatus::Confirmed);
    Fire<ConfirmMailContentSuccessEventArgs>();
}

Sprite MailBoxComponent::GetMailImage(const std::string& fileName) const { return ValueOr(MailImages, fileName); }

Sprite MailBoxComponent::GetMailImage(int id, Language language) const {
    return GetMailImage(ImageFileName(id, language));
}

void MailBoxComponent::CheckMailImage() {
    ForgetUnlistedPictures();
    // The running routines take jobs from the queue that is refilled below, so they are stopped
    // before it is cleared.
    for (RoutineHandle& fetch : m_pictureFetches) fetch.Stop();
    m_pictureFetches.clear();
    m_pictureQueue.clear();
    for (const MailBoxItemInfo* mail : GetListedMails()) {
        // The language is stored with the job, so a change of language during a download does not
        // put the picture under another name.
        m_pictureQueue.push_back({mail->ID, CurrentLanguage(), mail->ImageURL});
    }
    for (int fetch = 0; fetch < std::min(MostPictureFetches, Count(m_pictureQueue)); ++fetch) {
        m_pictureFetches.push_back(StartRoutine(FetchPictures()));
    }
}

void MailBoxComponent::ForgetUnlistedPictures() const {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(Services::DataFolder(), error)) {
        const std::string name = file.path().filename().string();
        if (!name.starts_with("MailBox_") || !name.ends_with(".png")) continue;
        const std::string stem = name.substr(0, name.size() - 4);
        // The parts are views into stem, which therefore has to stay a named variable for as long
        // as they are used.
        const std::vector<std::string_view> parts = Split(stem, '_');
        const std::optional<int> id = parts.size() == 3 ? ParseInt(parts[1]) : std::nullopt;
        const std::optional<Language> language = parts.size() == 3 ? ParseEnum<Language>(parts[2]) : std::nullopt;
        // The name is built again and compared, so only files named exactly as ImageFileName does
        // are removed. An id with a leading zero, for example, does not match and its file is left
        // alone.
        if (!id || !language || name != ImageFileName(*id, *language) || HasMailID(*id)) continue;
        std::filesystem::remove(file.path(), error);
    }
}

Routine MailBoxComponent::FetchPictures() {
    while (!m_pictureQueue.empty()) {
        // The job leaves the queue before the first wait, so a routine that runs meanwhile cannot
        // take the same one.
        PictureJob job = std::move(m_pictureQueue.front());
        m_pictureQueue.pop_front();
        co_await LoadOrDownLoadImage(job.ID, job.MailLanguage, std::move(job.ImageURL));
    }
}

Routine MailBoxComponent::LoadOrDownLoadImage(int id, Language language, std::string imageURL) {
    const std::string name = ImageFileName(id, language);
    const std::filesystem::path file = Services::DataFolder() / name;
    std::error_code error;
    // The record holds the address that the file was fetched from. If the list now names another,
    // the file is out of date and is skipped.
    const bool isCached = HasMailID(id) && GetMail(id)->ImageURL == imageURL;
    if (const auto cached = isCached ? ReadDataFile(file, error, Services::MostPictureBytes) : std::nullopt) {
        // A file that cannot be read as a picture is logged, and the download below replaces it.
        if (const Sprite image = Sprite::FromImageBytes(*cached, PictureFit)) co_return CacheMailImage(name, image);
        Services::LogFailure("IO加载本地图片异常：" + file.string());
    }
    // Nothing more would be shown.
    if (m_pictureBytes >= PictureBudget) co_return;

    Services::Picture picture;
    co_await Services::FetchPicture(imageURL, picture, PictureFit);
    if (!picture.Image) co_return;
    // CacheMailImage makes the same test, logs the refusal and keeps nothing. Returning here also
    // spares the disk a picture that would not be shown.
    if (!FitsPictureBudget(name, picture.Image)) co_return CacheMailImage(name, picture.Image);
    // Nothing is awaited between this check and the write, so no other fetch routine can resume in
    // between and use the same room. A picture refused here is still shown in this run.
    if (!FitsPictureDiskBudget(name, picture.Bytes.size())) {
        Services::LogFailure(
            Format("The mail picture '{0}' would pass the room for pictures on the disk, and is not "
                   "kept there.",
                   name));
    } else if (const std::error_code failure = WriteFileAtomically(file, picture.Bytes)) {
        Services::LogFailure("处理下载网络邮件图片异常：" + failure.message());
    } else if (MailBoxData* record = FindRecord(id)) {
        // Only now, or the old file would pass for the new picture after a failed fetch.
        record->ImageURL = imageURL;
    }
    CacheMailImage(name, picture.Image);
    EngineLog::Info("缓存网络邮件图片:{0}", name);
}

namespace {

std::size_t BytesOf(const Sprite& picture) {
    // Four bytes for each pixel: a picture of 720 by 1440 takes 4,147,200 bytes, so eight of them
    // fit in the default budget of 33,554,432 and a ninth does not. The casts come before the
    // product, which then cannot overflow an int.
    return picture ? std::size_t(picture.Size().x) * std::size_t(picture.Size().y) * 4 : 0;
}

}  // namespace

bool MailBoxComponent::FitsPictureBudget(const std::string& fileName, const Sprite& image) const {
    // The old picture of that name is part of m_pictureBytes, so taking it off first cannot go
    // below zero.
    return m_pictureBytes - BytesOf(ValueOr(MailImages, fileName)) + BytesOf(image) <= PictureBudget;
}

bool MailBoxComponent::FitsPictureDiskBudget(const std::string& fileName, std::size_t bytes) const {
    std::size_t used = 0;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(Services::DataFolder(), error)) {
        const std::string name = file.path().filename().string();
        // A file of the same name would be overwritten, so its size is not counted against the new
        // one. Files are matched by prefix alone, whatever their ending.
        if (name == fileName || !name.starts_with("MailBox_") || !file.is_regular_file(error)) continue;
        const std::uintmax_t size = file.file_size(error);
        // A failed size query returns the largest possible number, which must not enter the sum.
        if (!error) used += size;
    }
    return used + bytes <= PictureDiskBudget;
}

void MailBoxComponent::CacheMailImage(const std::string& fileName, Sprite image) {
    if (!FitsPictureBudget(fileName, image)) {
        return Services::LogFailure(
            Format("The mail picture '{0}' would pass the memory for pictures, and is not shown.", fileName));
    }
    // The difference may wrap around when the new picture is smaller, but unsigned addition brings
    // the total out right. It has to be taken before the map entry is replaced.
    m_pictureBytes += BytesOf(image) - BytesOf(ValueOr(MailImages, fileName));
    MailImages[fileName] = std::move(image);
    // Fired after the picture is stored, so that a listener asking GetMailImage already gets it.
    Fire<CachedMailImageSuccessEventArgs>();
}

}  // namespace orv
