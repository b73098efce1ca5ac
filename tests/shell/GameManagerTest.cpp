/*
 * Tests the manager that decides when the game saves, which clock it believes, how long the player
 * was away, and which forms and tips are open. Most tests launch a game, fire request events or
 * move the fake clock, and compare the events heard or the state left behind. Absence spans
 * launches: one launch stores a time at or before its quit, and a later one measures from it, so
 * the order of clock changes, quits and starts is what these tests are about.
 */
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "events/ServiceEvents.h"
#include "events/ShopEvents.h"
#include "framework/SettingComponent.h"
#include "framework/UIComponent.h"
#include "shell/DeviceIDComponent.h"
#include "shell/GameManagerComponent.h"
#include "shell/ShellTest.h"
#include "state/GameDataComponent.h"
#include "state/GameMaster.h"
#include "state/Writable.h"

namespace orv {
namespace {

using GameManager = ShellTest;

// Looks the component up on each call, so a test that quits and launches again keeps no reference
// from the earlier game.
GameManagerComponent& Manager() { return *MyGameEntry::MyGameManager; }

TEST_F(GameManager, SavesOnceAFrameUnlessAskedToRepeatAndNeverBeforeTheLoad) {
    Game();
    const Heard<SaveGameDataEventArgs> saves;
    // Even a request that may repeat is dropped here, because no game data has been loaded yet.
    Fire<RequestSaveGameDataFileEventArgs>(true);
    EXPECT_EQ(saves.Records.size(), 0u);

    GoToLogin(Game());
    // The first request saves, the second falls in the same frame and is dropped, and the third
    // asks to repeat and saves again: two saves in all.
    for (const bool repeat : {false, false, true}) Fire<RequestSaveGameDataFileEventArgs>(repeat);
    EXPECT_EQ(saves.Records.size(), 2u);
    EXPECT_THAT(ReadFile(MyGameEntry::Setting->FilePath()).value_or(""), HasSubstr("GuideData"));
    // The next frame allows a plain request to save again.
    Game().Step();
    Fire<RequestSaveGameDataFileEventArgs>(false);
    EXPECT_EQ(saves.Records.size(), 3u);
}

TEST_F(GameManager, AutoSavesEveryFiveMinutesInTheWorldOnly) {
    StartGame(Game());
    Write().AutoUploadArchive() = true;
    const Heard<RequestSaveGameDataFileEventArgs> saves;
    const Heard<RequestUploadArchivesEventArgs> uploads;
    const Instant atEntry = Manager().GMTServerTime.value();
    Game().Wait(298);
    EXPECT_TRUE(saves.Records.empty());
    EXPECT_GE(SecondsBetween(atEntry, *Manager().GMTServerTime), 297);
    Game().Wait(2);
    ASSERT_EQ(saves.Records.size(), 1u);
    ASSERT_EQ(uploads.Records.size(), 1u);
    // The upload does not ask for a save of its own, so the count of saves stays at one.
    EXPECT_FALSE(uploads.Records[0].SaveGameDataFile);

    Fire<RequestBackMainEventArgs>();
    // Longer than a full interval, yet the one new save carries the label of the return to the
    // main page, so the timer has not fired there.
    Game().Wait(301);
    ASSERT_EQ(saves.Records.size(), 2u);
    EXPECT_EQ(saves.Records[1].Label, "请求返回主页事件");
}

TEST_F(GameManager, CountsTheAbsenceAfterAFirstVisitOfAFewSeconds) {
    StartGame(Game());
    Quit();
    *m_options.Now += std::chrono::hours(2);
    StartGame(Game());
    EXPECT_NEAR(MyGameEntry::MyGameData->OffLineTime(), 7200, 2);
    EXPECT_TRUE(Game().Find("OffLineRewardUIForm"));
}

TEST_F(GameManager, TheMinutesPlayedBeforeAQuitAreNoTimeAway) {
    for (const bool fromTheMainPage : {false, true}) {
        StartGame(Game());
        // If these two minutes counted as absence, the result below would be near 3720 instead of
        // 3600.
        Game().Wait(120);
        if (fromTheMainPage) {
            Fire<RequestBackMainEventArgs>();
            Game().Wait(1);
        }
        Quit();
        *m_options.Now += std::chrono::hours(1);
        StartGame(Game());
        EXPECT_NEAR(MyGameEntry::MyGameData->OffLineTime(), 3600, 2) << fromTheMainPage;
        // Claiming sets the absence to zero, so the second pass does not start with a reward left
        // over.
        Fire<RequestClaimOffLineRewardEventArgs>(1);
        EXPECT_EQ(MyGameEntry::MyGameData->OffLineTime(), 0);
        Quit();
    }
}

TEST_F(GameManager, OneLaunchWithAClockFarAheadCostsOnlyTheNextAbsence) {
    const Instant today = *m_options.Now;
    *m_options.Now = WallClock::FromLocal({2099, 1, 1, 12, 0, 0});
    StartGame(Game());
    Quit();
    // Put right, the clock is far behind the stored time, which the launch gives up, and it records none of its own.
    *m_options.Now = today + std::chrono::hours(1);
    StartGame(Game());
    EXPECT_EQ(MyGameEntry::MyGameData->OffLineTime(), 0);
    Quit();
    *m_options.Now += std::chrono::hours(2);
    // The launch before stored no time, so this one has nothing to measure from and counts 0. It
    // leaves a time behind again, from which the next launch counts its two hours.
    StartGame(Game());
    EXPECT_EQ(MyGameEntry::MyGameData->OffLineTime(), 0);
    Quit();
    *m_options.Now += std::chrono::hours(2);
    StartGame(Game());
    EXPECT_NEAR(MyGameEntry::MyGameData->OffLineTime(), 7200, 2);

    // The state counts from the time that the manager believes, and hears nothing of one that it does not.
    const std::optional<Instant> believed = Manager().GMTServerTime;
    EXPECT_EQ(MyGameEntry::MyGameData->ServerTime(), believed);
    // A time this far ahead is refused: the manager and the state both keep the earlier one, and
    // the log says so.
    Manager().SetSetverTime(WallClock::FromLocal({9999, 12, 31, 23, 59, 59}));
    EXPECT_EQ(Manager().GMTServerTime, believed);
    EXPECT_EQ(MyGameEntry::MyGameData->ServerTime(), believed);
    EXPECT_TRUE(Game().Logged().Has("not believed"));
}

TEST_F(GameManager, OneLaunchWithTheClockSetBackPaysNoTimeThatNobodyWasAway) {
    using namespace std::chrono;
    // The limit lies at 24 hours. A clock set back by less leaves the stored time in place, so
    // five minutes after the first launch 300 seconds count. Set back by more, the stored time is
    // given up and nothing counts.
    const struct {
        minutes setBack;
        int counted;
    } cases[] = {{hours(20), 300}, {hours(24) - minutes(1), 300}, {hours(24) + minutes(1), 0}, {hours(48), 0}};
    Instant playedAt = *m_options.Now;
    for (const auto& [setBack, counted] : cases) {
        SCOPED_TRACE(setBack.count());
        // Ten days are more than the largest step back, so each case plays out later than all the
        // clock times of the one before.
        playedAt += days(10);
        *m_options.Now = playedAt;
        StartGame(Game());
        // Clears what the ten-day jump has earned, so that the zero checked in the next launch is
        // not disturbed by it.
        Fire<RequestClaimOffLineRewardEventArgs>(1);
        Quit();
        *m_options.Now = playedAt - setBack;
        StartGame(Game());
        EXPECT_EQ(MyGameEntry::MyGameData->OffLineTime(), 0);
        Quit();
        *m_options.Now = playedAt + minutes(5);
        StartGame(Game());
        // Less the seconds that the first of the three launches played.
        EXPECT_NEAR(MyGameEntry::MyGameData->OffLineTime(), counted, 30);
        Quit();
    }
}

TEST_F(GameManager, TellsThePlayerWhenTheSaveCannotBeWritten) {
    SettleAtLogin();
    // A directory under the name of the temporary file keeps the save from being written there.
    // Losing the focus then triggers the save.
    create_directory(m_data.Path() / "Orvanthe.dat.tmp");
    Game().Focus(false);
    Game().Wait(0.5f);
    EXPECT_THAT(Game().TextOf("TipUIForm"), HasSubstr("存档写入失败"));
    EXPECT_EQ(Game().Logged().TakeErrors("Can not write the save"), 1u);
    remove(m_data.Path() / "Orvanthe.dat.tmp");

    // One that the next launch would refuse is not written, and the tip says why.
    Game().Focus(true);
    Game().Focus(false);
    Game().Wait(5);
    // Keeps the last good save, to show below that a refused one leaves the file unchanged byte
    // for byte.
    const std::optional<std::string> save = ReadFile(m_data.Path() / "Orvanthe.dat");
    ASSERT_TRUE(save);
    // The padding alone is as long as the largest file allowed, so with the other settings the
    // save must exceed the limit.
    MyGameEntry::Setting->SetString("Padding", std::string(MostDataFileBytes, ' '));
    Game().Focus(true);
    Game().Focus(false);
    Game().Wait(0.5f);
    EXPECT_THAT(Game().TextOf("TipUIForm"), HasSubstr("存档过大"));
    EXPECT_EQ(Game().Logged().TakeErrors("that a launch reads"), 1u);
    EXPECT_EQ(ReadFile(m_data.Path() / "Orvanthe.dat"), save);
    // With the padding left in, any later save would be too large as well.
    MyGameEntry::Setting->RemoveSetting("Padding");
}

TEST_F(GameManager, TheFirstTrackedTimeSourceWinsButEveryUntrackedOneCounts) {
    // The first source does not exist and the other two answer, so an untracked query can bring
    // two times.
    Configure(R"({"GameManager": {"TimeServerURLSet": ["local:assets/Missing", "local:", "local:"]}})");
    GoToLogin(Game());
    EXPECT_EQ(Manager().GMTServerTime, m_options.Now);
    EXPECT_EQ(MyGameEntry::MyGameData->ServerTime(), m_options.Now);

    Heard<ServerTimeChangedEventArgs> changes;
    Manager().GetServerTime(true, true, true);
    Game().Wait(1);
    EXPECT_EQ(changes.Records.size(), 1u);
    Game().Focus(false);
    Game().Wait(1);
    // The tracked query gave one change. Losing the focus adds two, one for each source that
    // answers.
    EXPECT_EQ(changes.Records.size(), 3u);
}

TEST_F(GameManager, GoesByTheRemoteListsAndIgnoresRubbish) {
    GoToLogin(Game());
    // Both lists have arrived, but this device is on neither: a loaded list and membership in it
    // are separate things.
    EXPECT_TRUE(Manager().MyGM && Manager().FreeAdsSet);
    EXPECT_FALSE(Manager().IsGM() || Manager().FreeAds());
    EXPECT_FALSE(GameMaster::IsOn());
    // Read before the quit, because the lists written for the next launch have to name this
    // device.
    const std::string id = MyGameEntry::MyDeviceID->DeviceID;
    Quit();

    const char* freeAds = "Local/Pellwick/TapTap/Android/FreeAds/FreeAds.txt";
    create_directory(m_data.Path() / "Local");
    copy(Assets::PackageRoot() / "Assets/GameMain/Lists", m_data.Path() / "Local",
         std::filesystem::copy_options::recursive);
    m_data.Write("Local/GMList.txt", R"({"GMList": [")" + id + "\"]}");
    m_data.Write(freeAds, R"({"FreeAdsList": [")" + id + "\"]}");
    Configure(R"({"GameManager": {"GMListURL": "local:data/GMList.txt", "RemoteListHost": "local:data/",
                                  "TimeServerURLSet": [""]}})");
    GoToLogin(Game());
    // The list is replaced by text that is no list and then requested again. FreeAds has to stay
    // true, so a bad answer does not displace the good list.
    m_data.Write(freeAds, "<html>");
    Game().Wait(0.1f);
    Fire<RequestDownLoadFreeAdsListEventArgs>();
    Game().Wait(0.1f);
    EXPECT_TRUE(Manager().IsGM());
    EXPECT_TRUE(GameMaster::IsOn()) << "the state is told when the list arrives";
    EXPECT_TRUE(Manager().FreeAds());
    EXPECT_FALSE(Manager().GMTServerTime);
}

TEST_F(GameManager, ForgetsAFormThatClosesFailsToLoadOrIsCancelled) {
    RemoveAsset("UI/UIForms/SmithyUIForm.xml");
    SettleAtLogin();
    const int serialId = UIExtension::OpenUIForm(UIFormId::TipUIForm).value();
    Fire<RequestCloseAllMiddleUIFormEventArgs>();
    // The tip form is not one of the middle forms, so the request leaves it open and it has to be
    // closed by its serial id.
    EXPECT_TRUE(Manager().IsOpenedUIForm(UIFormId::TipUIForm));
    MyGameEntry::UI->CloseUIForm(serialId);
    EXPECT_FALSE(Manager().IsWaitingOrOpened(UIFormId::TipUIForm));

    UIExtension::OpenUIForm(UIFormId::SmithyUIForm, SmithyUIFormData{});
    // Opening is not finished when the call returns: the form counts as waiting, and as a middle
    // form, until the load fails in a later frame.
    EXPECT_TRUE(Manager().IsWaitingOpenUIForm(UIFormId::SmithyUIForm));
    EXPECT_FALSE(Manager().NotHasMiddleUIForm());
    Game().Wait(0.1f);
    EXPECT_TRUE(Manager().NotHasMiddleUIForm());
    Game().Logged().TakeErrors("SmithyUIForm");

    UIExtension::OpenUIForm(UIFormId::SmithyUIForm, SmithyUIFormData{});
    // Fired before a frame has passed, so it meets the form while that is still waiting to open.
    Fire<RequestStartSelectHeroEventArgs>();
    Game().Wait(0.1f);
    EXPECT_TRUE(Manager().NotHasMiddleUIForm());
}

TEST_F(GameManager, ColoursMessagesAndQualitiesAndAddsUpTips) {
    GoToLogin(Game());
    const Heard<RequestAddSystemMessageEventArgs> lines;
    Fire<RequestCreateSystemMessageEventArgs>(SystemMessageType::Gold, "x");
    // A type without a colour leaves the text bare, without a tag.
    Fire<RequestCreateSystemMessageEventArgs>(SystemMessageType{14}, "x");
    EXPECT_EQ(lines.Records.at(0).Message, "<color=#FFE761>x</color>");
    EXPECT_EQ(lines.Records.at(1).Message, "x");
    EXPECT_EQ(Manager().GetEquipmentQualityBackGroundColor(2), (Color{0, 128 / 255.f, 1, 0.5f}));
    EXPECT_EQ(Manager().GetEquipmentQualityBackGroundColor(7), Colors::White);

    // Tips 1, 2 and 3 add up to 140, and the second height for tip 3 is ignored. Closing tip 1
    // takes off its 40 and leaves 100. Had 99 replaced 60, the sum would be 139.
    for (const auto& [id, height] : {std::pair(1, 40), {2, 40}, {3, 60}, {3, 99}}) {
        Fire<OpenTipUIFormSuccessEventArgs>(id, height);
    }
    Fire<CloseTipUIFormSuccessEventArgs>(1);
    EXPECT_EQ(Manager().GetTipUIFormHeight(), 100);
}

}  // namespace
}  // namespace orv
