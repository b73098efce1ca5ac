/*
 * Uploads a save to an object store, restores it and checks what is left on the disk, both against
 * a server on the loopback address and against the default store in a folder. The fixture turns a
 * request event into the text of the tip that answers it. A number named Mark, set before an
 * upload, tells later which save the game has loaded. The server has to be configured before the
 * game starts, while faults can be set as it runs; a fault that refers to a test's locals is taken
 * off before the test ends.
 */
#include "data/DataTableCacheComponent.h"
#include "framework/Files.h"
#include "framework/Preferences.h"
#include "framework/SettingComponent.h"
#include "services/CosServerComponent.h"
#include "services/LoopbackStore.h"
#include "services/ServiceTest.h"
#include "state/GameData.h"

namespace orv {
namespace {

CosServerComponent& Archive() { return *MyGameEntry::MyCos; }

std::string SaveWith(std::string_view key, std::string json) {
    KeyValueStore save;
    save.SetJson(key, std::move(json));
    return save.Serialize();
}

class CloudArchive : public ServiceTest {
protected:
    void UseServer() {
        Configure(Format(R"({"Account": {"Name": "Ada"}, "ObjectStore": {"Endpoint": "{0}", "Bucket": "saves",
                             "Region": "moon-1", "AccessKeyId": "key-id", "SecretKey": "top-secret"} })",
                         m_server.Address()));
    }

    /// Waits for the next tip.
    std::string Outcome(const std::function<void()>& action) {
        // Listening begins before the action, which may answer at once. If no tip comes in time
        // the answer is empty and matches none of the expected texts.
        const Heard<RequestShowTipEventArgs> tips;
        action();
        Game().WaitFor([&] { return !tips.Records.empty(); });
        return tips.Records.empty() ? "" : tips.Records[0].TipContent;
    }
    std::string Upload(bool automatic = false) {
        return Outcome([&] { Fire<RequestUploadArchivesEventArgs>(true, automatic); });
    }
    std::string Check() {
        return Outcome([] { Fire<RequestCheckArchiveEventArgs>(); });
    }
    std::string Download() {
        return Outcome([] { Fire<RequestDownloadArchivesEventArgs>(); });
    }

    void UploadMarked(int mark) {
        MyGameEntry::Setting->SetInt("Mark", mark);
        EXPECT_EQ(Upload(), Localize("UploadArchiveSuccess"));
    }

    /// Waits for the restart that a restore ends in, and answers the mark of the save that it loaded.
    int MarkAfterRestart() {
        // Without this wait, the login form from before the restart could be taken for the new
        // one.
        EXPECT_TRUE(Game().WaitFor([&] { return !Game().Find("LoginUIForm"); }));
        ReachLogin();
        return MyGameEntry::Setting->GetInt("Mark");
    }

    LoopbackStore m_server;
    TemporaryFolder m_otherData;
};

TEST_F(CloudArchive, ASaveUploadedFromOneFolderIsRestoredIntoAnotherBySignedRequests) {
    UseServer();
    LogIn();
    EXPECT_FALSE(Game().Find("m_btnDownloadArchives"));
    UploadMarked(42);
    const std::string path = "/saves/" + Archive().ArchiveBucketPath();
    Quit();

    // A new data folder with the same account: no local save can supply the mark, so 42 has to
    // come from the store.
    m_options.Launch.DataFolder = m_otherData.Path();
    LogIn();
    Game().Tap(Game().Until("m_btnDownloadArchives"));
    Game().Tap(Game().Until("MessageUIForm/m_btnConfirm"));
    EXPECT_EQ(MarkAfterRestart(), 42);
    EXPECT_TRUE(SettingComponent::EnableSaveData);
    EXPECT_EQ(Archive().GetTodayDownLoadArchivesCount(), 1);

    std::vector<std::string> transfers;
    for (const auto& request : m_server.TakeRequests()) {
        EXPECT_THAT(request.Authorization, HasSubstr("AWS4-HMAC-SHA256 Credential=key-id/"));
        // Checks for an archive must be signed too, but their number is not fixed here; only the
        // transfers are compared.
        if (request.Method != "HEAD") transfers.push_back(request.Method + " " + request.Path);
    }
    EXPECT_THAT(transfers, ElementsAre("PUT " + path, "GET " + path));
    EXPECT_FALSE(Game().Logged().Has("top-secret"));
}

TEST_F(CloudArchive, TheDefaultStoreIsAFolderAndFurtherRestoresCostAnAd) {
    ReachLogin();
    UploadMarked(1);
    // The local save now differs from the archive, so the mark loaded after the restart and the
    // one in the kept copy can be told apart.
    MyGameEntry::Setting->SetInt("Mark", 2);
    ASSERT_TRUE(MyGameEntry::Setting->Save());
    EXPECT_EQ(Check(), Localize("CheckArchiveFinished"));
    // With the day's free restores used up, the dialog offers the advert instead of a plain
    // confirmation.
    Archive().SetTodayDownLoadArchivesCount(MyGameEntry::MyDataTable->GameConfig->DailyFreeDownLoadArchiveCount);
    Game().Tap(Game().Until("m_btnDownloadArchives"));
    Game().Tap(Game().Until("MessageUIForm/m_btnWatchAd"));
    Game().Tap(Game().Until("m_btnClaimAd"));
    EXPECT_EQ(MarkAfterRestart(), 1);

    // The save that was replaced is kept beside the file.
    std::vector<int> keptMarks;
    for (const auto& file : std::filesystem::directory_iterator(m_data.Path())) {
        // The prefix leaves out the save itself, whose name ends after .dat.
        if (!file.path().filename().string().starts_with("Orvanthe.dat.2")) continue;
        keptMarks.push_back(KeyValueStore::Parse(FileText(file.path().filename().string()))->GetInt("Mark"));
    }
    EXPECT_THAT(keptMarks, ElementsAre(2));
}

TEST_F(CloudArchive, ABadDownloadLeavesTheSaveAlone) {
    UseServer();
    LogIn();
    UploadMarked(1);
    Check();
    const std::string save = FileText("Orvanthe.dat");
    // Each entry spoils the download in another way: an error status, no text or the wrong text, a
    // save cut in half, a value of the wrong type, no game inside, too many bytes, or 999 bytes
    // promised and none sent. All must leave the file and the saving switch as they were.
    const std::function<void(httplib::Response&)> answers[] = {
        [](auto& answer) { answer.status = 404; },
        [](auto& answer) { answer.status = 500; },
        [](auto& answer) { answer.set_content("", "text/plain"); },
        [](auto& answer) { answer.set_content("<html>Please log in</html>", "text/html"); },
        [&](auto& answer) { answer.set_content(save.substr(0, save.size() / 2), "text/plain"); },
        [](auto& answer) { answer.set_content(SaveWith("TapData", "5"), "text/plain"); },
        // Readable, but without a game to restore.
        [](auto& answer) { answer.set_content(KeyValueStore().Serialize(), "text/plain"); },
        [](auto& answer) { answer.set_content(SaveWith("MyGameData", "null"), "text/plain"); },
        [](auto& answer) { answer.set_content(SaveWith("MyGameData", " { } "), "text/plain"); },
        [](auto& answer) {
            answer.set_content(SaveWith("MyGameData", R"({"Heroes": [], "ChildWindow": null})"), "text/plain");
        },
        [](auto& answer) { answer.set_content(SaveWith("MyStoreHouseData", R"({"Gold": 5})"), "text/plain"); },
        [](auto& answer) { answer.set_content(SaveWith("MyStoreHouseData", R"({"Gold": []})"), "text/plain"); },
        // A whole game, but larger than the launch reads.
        [&](auto& answer) {
            KeyValueStore large = KeyValueStore::Parse(save).value();
            large.SetString("Padding", std::string(MostDataFileBytes, ' '));
            answer.set_content(large.Serialize(), "text/plain");
        },
        [](auto& answer) { answer.set_content_provider(999, "text/plain", [](auto, auto, auto&) { return false; }); },
    };
    for (const auto& answer : answers) {
        // The comma drops the entry's empty result and returns true, so that the store does not
        // answer as well.
        m_server.SetFault([&](const auto&, httplib::Response& response) { return answer(response), true; });
        EXPECT_EQ(Download(), Localize("DownLoadArchiveFail"));
        EXPECT_EQ(FileText("Orvanthe.dat"), save);
        EXPECT_TRUE(SettingComponent::EnableSaveData);
        EXPECT_FALSE(Game().Find("m_goDownLoadArchivesMask"));
    }
    // The fault refers to locals of this test, while the server lives on in the fixture.
    m_server.SetFault(nullptr);
}

TEST_F(CloudArchive, AnArchiveIsTakenOnlyIfWrittenAgainItLeavesRoomBelowTheSizeThatALaunchReads) {
    StartGame(Game());
    Fire<RequestSaveGameDataFileEventArgs>(true, "");
    const SettingComponent& setting = *MyGameEntry::Setting;
    KeyValueStore archive = KeyValueStore::Parse(FileText("Orvanthe.dat")).value();
    archive.SetString("Padding", "");
    // Padding is present but empty here, so its key and quotes are already counted and each space
    // adds one byte. With a bound of 1000 and a save of 900 bytes, 100 spaces fit exactly and 101
    // are one too many.
    const std::size_t padding = SettingComponent::MostRestoredBytes - archive.Serialize().size();
    archive.SetString("Padding", std::string(padding, ' '));
    EXPECT_TRUE(setting.CanLoad(archive.Serialize()));
    archive.SetString("Padding", std::string(padding + 1, ' '));
    EXPECT_FALSE(setting.CanLoad(archive.Serialize()));

    // Within the bound as text, but each 1E2 comes back as 100.0, and each record {} with all its members.
    archive.RemoveSetting("Padding");
    const std::size_t room = MostDataFileBytes - archive.Serialize().size() - 100;
    // Repeats the item up to the room that is left; the 100 bytes held back are for the key and
    // the brackets. An entry 1E2 with its comma grows from 4 bytes to 6 when written again, so a
    // text within the bound can end up beyond it.
    const auto padded = [&](std::string_view key, std::string_view head, std::string_view item, std::string_view tail) {
        KeyValueStore padded = archive;
        std::string json(head);
        json.append(item);
        while (json.size() + item.size() + 1 < room) json.append(",").append(item);
        padded.SetJson(key, json.append(tail));
        return padded.Serialize();
    };
    for (const std::string& text :
         {padded("Padding", "[", "1E2", "]"), padded("MyMailBoxData", R"({"MailDataSet":[)", "{}", "]}")}) {
        // Makes sure that the refusal comes from the size when written again and not from the text
        // as it stands.
        ASSERT_LE(text.size(), MostDataFileBytes);
        EXPECT_FALSE(setting.CanLoad(text)) << text.substr(text.size() - 50);
    }
}

TEST_F(CloudArchive, ARestoreThatTheLoadRepairsKeepsTheSaveThatItReplaced) {
    UseServer();
    LogIn();
    UploadMarked(1);
    Check();
    // The archive as the store gives it back needs a repair at the load after the restart.
    KeyValueStore archive = KeyValueStore::Parse(FileText("Orvanthe.dat")).value();
    GameData game = FromJson<GameData>(*archive.GetJson("MyGameData"));
    // Years past the day on the test's clock, 2031-03-10, and so a time that the load does not
    // leave as it is.
    game.LastGameTime = "2040-01-01T00:00:00.000+00:00";
    archive.SetJson("MyGameData", ToJson(game));
    m_server.SetFault([&](const httplib::Request& request, httplib::Response& response) {
        // Checks and uploads still reach the store; only the download is replaced.
        if (request.method != "GET") return false;
        response.set_content(archive.Serialize(), "text/plain");
        return true;
    });
    MyGameEntry::Setting->SetInt("Mark", 2);
    ASSERT_TRUE(MyGameEntry::Setting->Save());
    Game().Tap(Game().Until("m_btnDownloadArchives"));
    Game().Tap(Game().Until("MessageUIForm/m_btnConfirm"));
    EXPECT_EQ(MarkAfterRestart(), 1);
    m_server.SetFault(nullptr);

    std::map<int, std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(m_data.Path())) {
        const std::string name = file.path().filename().string();
        if (!name.starts_with("Orvanthe.dat.2")) continue;
        const KeyValueStore copy = KeyValueStore::Parse(FileText(name)).value();
        // Keyed by the mark: 2 is the save that was replaced, 1 the archive. The archive's copy
        // must hold the time from 2040, which shows that it was kept as it was before the repair.
        kept[copy.GetInt("Mark")] = FromJson<GameData>(*copy.GetJson("MyGameData")).LastGameTime.value_or("");
    }
    EXPECT_THAT(kept, ElementsAre(testing::Key(1), testing::Key(2))) << "both the replaced save and the archive";
    EXPECT_EQ(kept[1], game.LastGameTime);
}

TEST_F(CloudArchive, ARestoreThatCannotBeWrittenFailsWithSavingOn) {
    ReachLogin();
    UploadMarked(1);
    Check();
    const auto save = Archive().MainArchiveFilePath();
    remove(save);
    // A folder that is not empty takes the save's place, so the restored file cannot be put there.
    // No restart may follow, and saving has to be on afterwards.
    m_data.Write("Orvanthe.dat/in the way", "");
    const Heard<RequestShutdownRestartEventArgs> restarts;
    EXPECT_EQ(Download(), Localize("DownLoadArchiveFail"));
    EXPECT_TRUE(SettingComponent::EnableSaveData);
    EXPECT_TRUE(restarts.Records.empty());
    remove_all(save);
}

TEST_F(CloudArchive, AFailingStoreGivesTipsAndKeepsWhatWasKnown) {
    UseServer();
    LogIn();
    UploadMarked(1);
    Check();
    // The assignment yields 503, which counts as true, so the store itself does not answer.
    m_server.SetFault([](const auto&, httplib::Response& response) { return response.status = 503; });
    EXPECT_EQ(Check(), Localize("CheckArchiveFail"));
    EXPECT_TRUE(Archive().HasArchive());
    // The upload by hand above started the cool-down; without this wait its tip would come instead
    // of the failure.
    Game().Wait(MyGameEntry::MyDataTable->GameConfig->UploadArchiveCDTime);
    EXPECT_EQ(Upload(), Localize("UploadArchiveFail"));
    EXPECT_TRUE(Archive().AllowUploadArchive());
}

TEST_F(CloudArchive, OnlyAnUploadByHandStartsTheCoolDownWhichHoldsBackAll) {
    ReachLogin();
    EXPECT_EQ(Upload(true), Localize("UploadArchiveSuccess"));
    // The second request is ignored, and must not turn the first into an automatic one.
    Outcome([] {
        // The request by hand comes first. If the second turned it into an automatic one, no
        // cool-down would follow, and the upload ten seconds later would succeed.
        for (const bool automatic : {false, true}) Fire<RequestUploadArchivesEventArgs>(true, automatic);
    });
    const int coolDown = MyGameEntry::MyDataTable->GameConfig->UploadArchiveCDTime;
    Game().Wait(10);
    // The tip names the whole cool-down and what is left of it: for a cool-down of 60 seconds, 60
    // and 50.
    EXPECT_EQ(Upload(true), Localize("UploadArchiveCDTime", coolDown, coolDown - 10));
    Game().Wait(coolDown);
    EXPECT_EQ(Upload(), Localize("UploadArchiveSuccess"));
}

TEST_F(CloudArchive, ACheckThatALogoutOvertakesAnswersForTheNewPlayer) {
    LogIn();
    UploadMarked(1);
    Fire<RequestCheckArchiveEventArgs>();
    // The check is still on its way when the logout comes. Its answer, that the former player has
    // an archive, must not be kept for the next one.
    Fire<RequestTapTapLogOutEventArgs>();
    Game().Wait(0.5f);
    EXPECT_EQ(Archive().ExisMainArchive, false);
}

TEST_F(CloudArchive, TheRestoreCountBelongsToOneDay) {
    ReachLogin();
    // An empty entry, or a count from another day, becomes 0 under the current day. Text that
    // cannot be read as a day and a count gives 0 too, but is left as it is.
    const struct {
        const char* stored;
        int count;
        const char* afterwards;
    } cases[] = {
        {"", 0, "2031-03-10_0"},       {"2031-03-10_3", 3, "2031-03-10_3"}, {"2031-03-09_3", 0, "2031-03-10_0"},
        {"someday_3", 0, "someday_3"}, {"2031-03-10_x", 0, "2031-03-10_x"}, {"2031-03-10", 0, "2031-03-10"}};
    for (const auto& [stored, count, afterwards] : cases) {
        Preferences::Instance().SetString("DownLoadArchivesCount", stored);
        EXPECT_EQ(Archive().GetTodayDownLoadArchivesCount(), count) << stored;
        EXPECT_EQ(Preferences::Instance().GetString("DownLoadArchivesCount"), afterwards);
    }
}

}  // namespace
}  // namespace orv
