#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "framework/Component.h"

namespace orv {

/// A form; its members are in UIFormId.h, which only the code that names one needs.
enum class UIFormId : std::uint8_t;

struct RequestSaveGameDataFileEventArgs;
struct RequestSwitchLanguageEventArgs;
struct WebRequestSuccessEventArgs;

/// The member names are segments of the addresses of remote lists and archives.
BOOST_DEFINE_ENUM_CLASS(PublisherType, Pellwick);
BOOST_DEFINE_ENUM_CLASS(PlatformChannelType, TapTap, AppStore, GooglePlay);

/// The device ids and user ids of the game masters.
struct GMListData {
    std::vector<std::string> GMList;
};
BOOST_DESCRIBE_STRUCT(GMListData, (), (GMList))

/// The user ids that get ad rewards without the ad.
struct IgnoreAdsData {
    std::vector<std::string> FreeAdsList;
};
BOOST_DESCRIBE_STRUCT(IgnoreAdsData, (), (FreeAdsList))

/// The application's housekeeper: the one way to a save or a restart, the server's time, who is a game master, and
/// which forms are open. Each section below names the file that implements it.
class GameManagerComponent : public Component<GameManagerComponent> {
public:
    // Saving and restart: GameManagerComponent.cpp.
    /// A cycle waits the first time, asks for the server's time, waits the second, and saves.
    float AutoSaveGameDataCDTime = 298;
    float AutoSaveGameDataDelayTime = 2;

    // Server time and the remote id lists: GameManagerRemote.cpp.
    /// The last time that a server told. It stands still between answers, and is none until the first. The game
    /// state is told each one as it is stored.
    std::optional<Instant> GMTServerTime;
    /// The game clock at that answer.
    double GetServerGMTTimePoint = 0;
    std::vector<std::string> TimeServerURLSet;
    std::string GMListURL;
    /// Set through SetGMList, which tells the state.
    std::optional<GMListData> MyGM;
    std::optional<IgnoreAdsData> FreeAdsSet;
    PublisherType Publisher = PublisherType::Pellwick;
    PlatformChannelType PlatformChannel = PlatformChannelType::TapTap;
    /// A game master's switch for ad rewards without the ad. Not saved.
    bool IgnoreAds = false;

    /// `clear` stops the tracked requests; `value` asks every source, and `add` tracks those requests.
    void GetServerTime(bool value, bool clear, bool add);
    /// Answers false, and ignores the time, when it lies more than WallClock::MostTimeAhead ahead of the device's
    /// clock.
    bool SetSetverTime(Instant dateTime);
    /// Worked out from the lists, the device and the account as they stand. The state is told it (`GameMaster`) each
    /// time that one of them changes.
    bool IsGM() const;
    /// The list of game masters, as it arrived.
    void SetGMList(GMListData list);
    bool FreeAds() const;
    bool EnableCDKey() const;
    static std::string CurrentSystemPlatForm() { return "Android"; }
    /// The address of one of this channel's lists. Empty when no host for them is configured.
    std::string RemoteListURL(std::string_view list) const;
    std::string FreeAdsURL() const { return RemoteListURL("FreeAds/FreeAds.txt"); }
    /// The device's time, not the server's.
    static Instant CurrentTime() { return WallClock::Now(); }

    // Forms and how things look: GameManagerForms.cpp.
    bool IsWaitingOpenUIForm(UIFormId uiformId) const;
    bool IsOpenedUIForm(UIFormId uiformId) const;
    bool IsWaitingOrOpened(UIFormId uiformId) const {
        return IsWaitingOpenUIForm(uiformId) || IsOpenedUIForm(uiformId);
    }
    // Kept though only the tests call the two that follow: the form bookkeeping answers them for the forms' layers.
    bool NotHasMiddleUIForm() const;
    /// The height that the open floating tips take together.
    float GetTipUIFormHeight() const;
    static int GetEquipmentIconSize(EquipmentType equipment);
    /// Both give opaque white for a level that does not exist.
    static Color GetEquipmentQualityColor(int qualityLevel);
    static Color GetEquipmentQualityBackGroundColor(int qualityLevel);

protected:
    void OnStart() override;

private:
    /// Tells the state the game-master switch as it stands.
    void TellGameMaster() const;

    struct CachedUIFormData {
        /// False while the form is loading.
        bool Opened = false;
        UIFormId UIForm{};

        bool operator==(const CachedUIFormData&) const = default;
    };

    void OnRequestSaveGameDataFileEvent(const RequestSaveGameDataFileEventArgs& e);
    void OnRequestSwitchLanguageEvent(const RequestSwitchLanguageEventArgs& e);
    Routine ExcuteAutoSaveGameData();
    void StartShutdown();

    void StartRemote();
    void OnWebRequestSuccess(const WebRequestSuccessEventArgs& e);
    Routine ExcuteGetServerTime(std::string url);
    Routine ExcuteDownLoadGMList();
    Routine ExcuteDownLoadFreeAdsList();

    void StartForms();
    void CloseAllMiddleUIForms();

    std::optional<std::int64_t> m_lastSaveFrame;
    RoutineHandle m_corAutoSave, m_corDownFreeAds;
    std::vector<RoutineHandle> AllTimeCorSet;
    std::string m_remoteListHost;
    /// Both by serial id.
    std::map<int, CachedUIFormData> CachedUIFormIdSet;
    std::map<int, float> TipUIFormDatas;
};

}  // namespace orv
