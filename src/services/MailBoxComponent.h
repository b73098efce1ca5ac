#pragma once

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
    void CheckMailImage();
    Routine LoadOrDownLoadImage(int id, Language language, std::string imageURL);
    void CacheMailImage(const std::string& fileName, Sprite image);
    void SetMailStatus(int id, MailStatus status);
    void ConfirmMail(int id);
    void RedeemGift(const std::string& code);
    MailBoxData* FindRecord(int id);

    /// By the name of the cache file.
    std::map<std::string, Sprite> MailImages;
    /// The downloads of the mail list and of the gift-code list.
    RoutineHandle m_corDownLoadGMList, m_corDownGift;
};

}  // namespace orv
