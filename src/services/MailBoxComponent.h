#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/Sprite.h"
#include "framework/Component.h"
#include "framework/Language.h"
#include "services/MailData.h"

namespace orv {

/// Downloads the mail and gift-code lists, remembers what has been read and claimed, and hands out the rewards.
class MailBoxComponent : public Component<MailBoxComponent> {
public:
    bool HasNotReadMail() const;
    bool IsReaded(int id) const;
    bool IsConfirmed(int id) const;
    bool HasMailID(int id) const { return GetMail(id); }
    const MailBoxData* GetMail(int id) const;

    /// The mails that have an entry in the current language, in list order. The next download ends the pointers.
    std::vector<const MailBoxItemInfo*> GetListedMails() const;
    const MailBoxItemInfo* FindListedMail(int id) const;
    /// Empty until the picture has been fetched.
    Sprite GetMailImage(const std::string& fileName) const;
    Sprite GetMailImage(int id, Language language) const;

    void StartOrStopDownLoadMailBox(bool value);
    void StartOrStopDownLoadGift(bool value);

    /// Whatever was typed into the gift-code field: a code, a copy command or a game master's command.
    void ExcuteGift(const std::string& code);
    bool IsGift(const std::string& code) const;
    bool IsClaimedGift(const std::string& code) const;
    void ClaimGift(const std::string& code);

    /// What the save may hold of the lists, so that no list can make it larger than a launch reads: the records of at
    /// most MostMails mails, each with an address of at most MostImageURLBytes as the save writes it, and claimed codes
    /// of at most MostGiftCodeBytes.
    static constexpr int MostMails = 1000;
    static constexpr std::size_t MostImageURLBytes = 2048;
    static constexpr std::size_t MostGiftCodeBytes = 256;

    /// What ReadMailList left out to stay within the bounds.
    struct MailListCuts {
        int Mails = 0;
        int Addresses = 0;
    };
    /// The downloaded lists. Each throws for a document that lacks its list, or whose values do not fit. The mail list
    /// keeps its first mails up to MostMails ids, and a mail whose address, as the save writes it, is longer than
    /// MostImageURLBytes, or holds a control character, has no picture. The gift list leaves out codes longer than
    /// MostGiftCodeBytes.
    static MailBoxItemInfoDataSet ReadMailList(const std::string& body, MailListCuts* cuts = nullptr);
    static GiftData ReadGiftList(const std::string& body);

    /// Twice the width that the mail form gives a picture, so that it stays sharp in a large window, and as tall again.
    static constexpr Vec2 PictureFit{720, 1440};
    /// The most bytes that all pictures together may hold in memory. Those beyond it are not shown.
    std::size_t PictureBudget = 32 << 20;
    /// The most bytes that the picture files may take in the data folder. A picture beyond it is shown, but fetched
    /// again at the next launch.
    std::size_t PictureDiskBudget = 64 << 20;
    /// How many pictures are fetched at the same time.
    static constexpr int MostPictureFetches = 4;

    /// None until the game data is readied.
    std::optional<MailBoxDataSet> MyData;
    /// The last lists that were downloaded in this run.
    std::optional<MailBoxItemInfoDataSet> MailBoxInfo;
    std::optional<GiftData> GiftInfo;

protected:
    void OnStart() override;

private:
    void InitAllData();
    void SaveGameData();
    void SyncMailBoxData();
    /// Keeps what a save or an older version holds within the bounds of the lists.
    void BoundRecords();
    void CheckMailImage();
    /// Removes the picture files of mails that the save no longer holds.
    void ForgetUnlistedPictures() const;
    /// Takes the next mail picture of m_pictureQueue until there is none.
    Routine FetchPictures();
    Routine LoadOrDownLoadImage(int id, Language language, std::string imageURL);
    /// Whether the picture would stay within PictureBudget in place of the one of that name.
    bool FitsPictureBudget(const std::string& fileName, const Sprite& image) const;
    /// Whether a file of that many bytes would keep the picture files within PictureDiskBudget.
    bool FitsPictureDiskBudget(const std::string& fileName, std::size_t bytes) const;
    void CacheMailImage(const std::string& fileName, Sprite image);
    void SetMailStatus(int id, MailStatus status);
    void ConfirmMail(int id);
    void RedeemGift(const std::string& code);
    MailBoxData* FindRecord(int id);

    /// By the name of the cache file.
    std::map<std::string, Sprite> MailImages;
    std::size_t m_pictureBytes = 0;
    struct PictureJob {
        int ID;
        Language MailLanguage;
        std::string ImageURL;
    };
    std::deque<PictureJob> m_pictureQueue;
    std::vector<RoutineHandle> m_pictureFetches;
    /// The downloads of the mail list and of the gift-code list.
    RoutineHandle m_corDownLoadGMList, m_corDownGift;
};

}  // namespace orv
