#include "framework/Files.h"
#include "framework/SettingComponent.h"
#include "services/CosServerComponent.h"
#include "services/ServiceTest.h"
#include "services/TapAntiAddictionComponent.h"
#include "services/providers/PlayTimeService.h"
#include "services/providers/Provider.h"
#include "shell/DeviceIDComponent.h"

namespace orv {
namespace {

using testing::Not;

TapSDKComponent& Account() { return *MyGameEntry::MyTap; }
const std::string& DeviceID() { return MyGameEntry::MyDeviceID->DeviceID; }

const AccountToken Token{"kid", "secret-access", "mac", "secret-mac", "hmac"};
const AccountProfile Profile{"Ada", "local:assets/UI/SpriteAtlas/Avatar.png", "a/b?c", "union"};

/// Leaves every question open for the test to answer.
struct SlowAccounts : AccountService {
    void Initialise(const std::string&, bool, bool) override {}
    void LogIn(TokenCallback answer) override { Login = answer; }
    void FetchProfile(ProfileCallback answer) override { Fetch = answer; }
    void GetCurrentToken(TokenCallback answer) override { Current = answer; }
    void LogOut() override {}

    TokenCallback Login, Current;
    ProfileCallback Fetch;
};

class RemoteAccount : public ServiceTest {
protected:
    void StoreProfile(const AccountProfile& profile, const AccountToken& token = {}) {
        KeyValueStore save;
        save.SetJson("TapData", ToJson(TapData{{token}, {profile}}));
        m_data.Write("Orvanthe.dat", save.Serialize());
    }

    void BeginLogin() {
        Fire<RequestTapTapLoginEventArgs>();
        Game().Wait(0.1f);
    }

    std::shared_ptr<SlowAccounts> m_service = std::make_shared<SlowAccounts>();
    ProviderOverride<AccountService> m_override{m_service};
};

using LocalAccountTest = ServiceTest;

TEST_F(LocalAccountTest, TheLoginScreenFollowsLoginAndLogoutAndTheLoginOutlastsTheRun) {
    ReachLogin();
    EXPECT_EQ(Account().UserID(), DeviceID());
    EXPECT_THAT(Game().TextOf("m_btnEnter"), HasSubstr(Localize("VisitorMode")));
    LogIn();
    const std::string id = Account().UserID();
    EXPECT_NE(id, DeviceID());
    EXPECT_THAT(Game().TextOf("m_btnEnter"), HasSubstr(Localize("Enter")));
    EXPECT_TRUE(Account().UserHeadSprite);
    EXPECT_TRUE(exists(Account().UserHeadFilePath()));

    Quit();
    ReachLogin();
    EXPECT_EQ(Account().UserID(), id);
    Game().Tap("m_btnTapLogOut");
    EXPECT_EQ(Account().UserID(), DeviceID());
    EXPECT_TRUE(Game().Find("m_btnTapLogin"));
}

TEST_F(LocalAccountTest, TheNameDecidesThePlayerIdInAnyDataFolder) {
    const auto idOf = [this](const char* name) {
        const TemporaryFolder folder;
        m_options.Launch.DataFolder = folder.Path();
        Configure(Format(R"({"Account": {"Name": "{0}"}})", name));
        LogIn();
        const std::string id = Account().UserID();
        EXPECT_EQ(Account().UserName(), name);
        Quit();
        return id;
    };
    const std::string ada = idOf("Ada");
    EXPECT_EQ(idOf("Ada"), ada);
    EXPECT_NE(idOf("Bob"), ada);
}

TEST_F(RemoteAccount, ATokenThatWasStoredInTheClearIsReadAndThenSealed) {
    StoreProfile(Profile, Token);
    ReachLogin();
    EXPECT_EQ(Account().MyData.AccessTokenData.macKey, Token.macKey);
    EXPECT_FALSE(Game().Logged().Has("secret-"));
    Quit();
    for (const auto& file : std::filesystem::directory_iterator(m_data.Path())) {
        EXPECT_THAT(ReadFile(file).value_or(""), Not(HasSubstr("secret-"))) << file;
    }
    using std::filesystem::perms;
    EXPECT_EQ(status(m_data.Path() / "Credentials.dat").permissions(), perms::owner_read | perms::owner_write);

    ReachLogin();
    EXPECT_EQ(Account().MyData.AccessTokenData.accessToken, Token.accessToken);
}

TEST_F(RemoteAccount, AStoredProfileSurvivesATimeOutOrAnErrorButNotTheAnswerThatThereIsNoToken) {
    StoreProfile(Profile);
    ReachLogin();
    EXPECT_THAT(Game().TextOf("m_txtUserName"), HasSubstr(Localize("CheckingLogIn")));
    Game().Wait(5);
    EXPECT_EQ(Account().IsLogined, true);
    EXPECT_EQ(Account().UserID(), "a_b?c");
    EXPECT_THAT(MyGameEntry::MyCos->ArchiveBucketPath(), "Pellwick/TapTap/Android/Orvanthe_a_b?c.dat");
    EXPECT_THAT(MyGameEntry::MyCos->ArchiveDownLoadURL(), HasSubstr("/Orvanthe_a_b%3Fc.dat"));

    for (const bool isError : {true, false}) {
        Fire<RequestCheckTapLoginStatusEventArgs>();
        m_service->Current({.Failure = isError ? std::optional(AccountError{}) : std::nullopt});
        Game().Wait(0.1f);
        EXPECT_EQ(Account().IsLogined, isError);
        EXPECT_EQ(Account().UserID() == DeviceID(), !isError);
    }
}

TEST_F(RemoteAccount, AnswersThatComeAfterALogoutAreDropped) {
    ReachLogin();
    BeginLogin();
    m_service->Login({.Value = Token});
    Fire<RequestTapTapLogOutEventArgs>();
    m_service->Fetch({.Value = Profile});
    m_service->Current({.Value = Token});
    Game().Wait(0.1f);
    EXPECT_EQ(Account().IsLogined, false);
    EXPECT_EQ(Account().UserID(), DeviceID());
    EXPECT_EQ(Account().MyData.AccessTokenData.accessToken, "");
}

TEST_F(RemoteAccount, ACancelledLoginOrOneWithoutAProfileFails) {
    ReachLogin();
    const Heard<TapLoginFailEventArgs> failures;
    const Heard<TapLoginSuccessEventArgs> successes;
    BeginLogin();
    m_service->Login({.Failure = AccountError{AccountErrorCode::ERROR_CODE_LOGIN_CANCEL}});
    BeginLogin();
    m_service->Login({.Value = Token});
    m_service->Fetch({});
    Game().Wait(0.1f);
    ASSERT_EQ(failures.Records.size(), 2u);
    EXPECT_EQ(failures.Records[0].ErrorCode, 80081);
    EXPECT_EQ(failures.Records[1].ErrorCode, 80000);
    EXPECT_TRUE(successes.Records.empty());
    EXPECT_TRUE(Game().Find("m_btnTapLogin"));
}

TEST_F(RemoteAccount, AnAvatarIsNotFetchedFromAFile) {
    AccountProfile profile = Profile;
    profile.avatar = "file://" + (Assets::PackageRoot() / "Assets/GameMain/UI/SpriteAtlas/Avatar.png").string();
    StoreProfile(profile);
    ReachLogin();
    Game().Wait(6);
    EXPECT_EQ(Account().IsLogined, true);
    EXPECT_FALSE(Account().UserHeadSprite);
}

struct ScriptedPlayTime : PlayTimeService {
    void Initialise(const PlayTimeConfig&, StatusCallback report) override { Report = report; }
    void StartUp(const std::string&, bool isPlatformAccount) override { StartUps.push_back(isPlatformAccount); }
    void EnterGame() override { IsPlaying = true; }
    void LeaveGame() override { IsPlaying = false; }
    int RemainingTime() const override { return Remaining; }

    StatusCallback Report;
    std::vector<bool> StartUps;
    int Remaining = 0;
    bool IsPlaying = true;
};

class PlayTime : public ServiceTest {
protected:
    std::shared_ptr<ScriptedPlayTime> m_service = std::make_shared<ScriptedPlayTime>();
    ProviderOverride<PlayTimeService> m_override{m_service};
};

TEST_F(PlayTime, EachCodeDecidesOrLeavesItToTheRemainingTime) {
    ReachLogin();
    const struct {
        int code;
        bool withoutTime, withTime;
    } cases[] = {{0, false, true},     {500, true, true},    {1000, false, false}, {1001, false, false},
                 {1030, false, false}, {1050, false, false}, {1100, false, false}, {1200, false, true},
                 {9002, false, false}, {77, false, true}};
    for (const auto& [code, withoutTime, withTime] : cases) {
        m_service->Report(code, "");
        for (const int remaining : {0, 1}) {
            m_service->Remaining = remaining;
            EXPECT_EQ(MyGameEntry::MyTapAA->AllowGame(), remaining > 0 ? withTime : withoutTime) << code;
        }
    }
}

TEST_F(PlayTime, ARefusedPlayerIsSentToVerificationAndTheDoorStaysShut) {
    LogIn();
    const Heard<RequestStartGuideEventArgs> entered;
    m_service->Report(PlayTimeStatus::VerificationClosed, "");
    EXPECT_THAT(m_service->StartUps, ElementsAre(false, true));
    Game().Tap("m_btnEnter");
    Game().Wait(3);
    EXPECT_EQ(m_service->StartUps.size(), 4u);
    EXPECT_TRUE(entered.Records.empty());
    Game().Focus(false);
    EXPECT_FALSE(m_service->IsPlaying);

    m_service->Report(PlayTimeStatus::Unrestricted, "");
    Game().Tap("m_btnEnter");
    Game().Wait(3);
    EXPECT_EQ(entered.Records.size(), 1u);
}

TEST_F(PlayTime, TheVersionRecordSwitchesTheLimitsAndTheAccountOff) {
    ReceiveVersionRecord();
    ReachLogin();
    EXPECT_FALSE(Game().Find("m_goTapLoginPanel"));
    Fire<RequestTapTapAntiAddictionEventArgs>();
    Game().Focus(false);
    EXPECT_TRUE(m_service->StartUps.empty() && m_service->IsPlaying);
    EXPECT_EQ(MyGameEntry::MyTapAA->RemainTime(), std::numeric_limits<int>::max());
    StartGame(Game());
}

TEST_F(PlayTime, TheEditorNeverAsks) {
    m_options.Launch.Editor = true;
    ReachLogin();
    EXPECT_TRUE(MyGameEntry::MyTapAA->AllowGame());
    EXPECT_TRUE(m_service->StartUps.empty());
}

using Privacy = ServiceTest;

TEST_F(Privacy, NothingStartsWithoutAgreementAndItIsAskedForOnlyOnce) {
    Game().Until("m_btnDisagree");
    Game().Wait(5);
    Game().Tap("m_btnDisagree");
    EXPECT_FALSE(Game().IsRunning());
    EXPECT_EQ(FileText("Analytics.log"), "");
    Quit();

    Game().Until("m_btnAgree");
    ReachLogin();
    Quit();
    Game().Until("LoginUIForm");
    EXPECT_FALSE(Game().Find("PrivacyUIForm"));
}

}  // namespace
}  // namespace orv
