/*
 * Tests what the game hands to its log files and to the browser: analytics, crash reports, and the
 * pages opened for a rating. A test launches a game or drives a log class directly, then reads
 * files under the fixture's data directory, where an absent file reads as empty text, or asks for
 * the last URL opened. Options and configuration are set before the launch that has to see them.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/Device.h"
#include "framework/SettingComponent.h"
#include "services/AppStoreAppraiseComponent.h"
#include "services/ServiceTest.h"
#include "services/providers/FileCrashReporter.h"
#include "shell/GameManagerComponent.h"
#include "state/GameDataComponent.h"
#include "state/Writable.h"

namespace orv {
namespace {

using testing::AllOf;
using Reports = ServiceTest;

TEST_F(Reports, AnalyticsNameThePlayerButTheEditorSendsNothing) {
    m_options.Launch.Editor = true;
    ReachLogin();
    Fire<RequestCollectEventEventArgs>("Tapped", "{}");
    EXPECT_EQ(FileText("Analytics.log"), "");
    Quit();

    m_options.Launch.Editor = false;
    ReachLogin();
    Fire<RequestCollectEventEventArgs>("Tapped", "{}");
    // The test fires no InitAllData itself, so that entry has to come from the launch.
    EXPECT_THAT(FileText("Analytics.log"),
                AllOf(HasSubstr(R"("Event":"InitAllData")"), HasSubstr(R"("Event":"Tapped","Properties":"{}")"),
                      HasSubstr(MyGameEntry::MyTap->UserID())));
}

TEST_F(Reports, AnErrorLineIsReportedOnceWithTheDetailsAndTheMilestones) {
    ReachLogin();
    for (int i = 0; i < 3; ++i) Log::Error("The well is dry.");
    Game().Logged().TakeErrors("The well is dry.");
    const std::string report = FileText("CrashReports.log");
    EXPECT_THAT(report, AllOf(HasSubstr("The well is dry."), HasSubstr("ScreenSolution: 640x1280"),
                              HasSubstr("初始化游戏数据完成事件")));
    // Equal first and last positions mean that the text occurs at most once. Both are npos when it
    // is absent, so the check above has to prove that it is there.
    EXPECT_EQ(report.find("The well"), report.rfind("The well"));
}

TEST_F(Reports, AFatalSignalLeavesAStackTraceAndStillKills) {
    // Runs in the child process of the death test, so the parent lives on to read the report from
    // the shared data directory. The abort never returns, so the reporter is still alive when the
    // signal comes.
    const auto crash = [&] {
        FileCrashReporter reporter(m_data.Path());
        reporter.EnableCrashCapture();
        reporter.PrintLog(CrashLogLevel::Info, "so far, so good");
        std::abort();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(FileText("CrashReports.log"),
                AllOf(HasSubstr("SIGABRT"), HasSubstr("testing"), HasSubstr("so far, so good")));
}

TEST_F(Reports, TheFilesStayBounded) {
    const BoundedLog log(m_data.Path() / "log");
    for (char mark = 'a'; mark <= 'z'; ++mark) log.Append(std::string(100'000, mark));
    // The loop appends 2,600,000 bytes in all. A missing log.old counts as zero bytes.
    EXPECT_LE(FileText("log").size() + FileText("log.old").size(), 2 * BoundedLog::MaxBytes);
    EXPECT_TRUE(FileText("log").ends_with('z'));
}

TEST_F(Reports, APipeInPlaceOfAFileNeitherBlocksNorTakesTheText) {
    const std::filesystem::path file = m_data.Path() / "log";
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    // Should the write wait for a reader, this one ends the wait, long after any write has ended.
    std::atomic<bool> isDone = false, hasReaderCome = false;
    std::jthread reader([&] {
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!isDone && std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (isDone) return;
        // Set before the open below, which may release a blocked writer: the check after the
        // append must then already see it.
        hasReaderCome = true;
        const int pipe = open(file.c_str(), O_RDONLY | O_NONBLOCK);
        while (!isDone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (pipe >= 0) close(pipe);
    });
    BoundedLog(file).Append("so far, so good");
    EXPECT_FALSE(hasReaderCome) << "The write waited for a reader.";
    // Lets the reader leave its loops. The jthread joins at the end of the scope and would
    // otherwise never finish.
    isDone = true;
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST_F(Reports, TheStorePageOpensOnlyOnTheWebAndEndsTheRatingRequests) {
    for (const std::string host : {"https://store.invalid", "file:///etc"}) {
        Configure(Format(R"({"StorePage": {"Host": "{0}", "ApplicationID": "a b"} })", host));
        ReachLogin();
        AppStoreAppraiseComponent& rating = *MyGameEntry::MyAppraise;
        rating.MapNumberAppraise = 0;
        EXPECT_EQ(rating.IsDueOnMap(), host.starts_with("https"));
        MyGameEntry::MyGameManager->PlatformChannel = PlatformChannelType::GooglePlay;
        rating.ExcuteAppStroeAppraise();
        // The web host has to come first: the file host opens nothing, so the second pass still
        // finds the address left by the first.
        EXPECT_EQ(Device::LastOpenedURL(), "https://store.invalid/store/apps/details?id=a%20b");
        Quit();
    }
}

TEST_F(Reports, TheVersionRecordSwitchesTheRatingsTaskTestAndNamesTheStorePage) {
    VersionInfo& record = ReceiveVersionRecord();
    StartGame(Game());
    AppStoreAppraiseComponent& rating = *MyGameEntry::MyAppraise;
    Write().CurrentTaskMainID() = rating.TaskMainTipMaxID;
    // Only the part before the slash counts here: "false/true" stays off, while "True/x" switches
    // the test on.
    for (const auto& [userData, isDue] : {std::pair{"", false}, {"false/true", false}, {"True/x", true}}) {
        record.UserData = userData;
        EXPECT_EQ(rating.IsDueOnTask(), isDue) << userData;
    }
    for (const char* address : {"https://page.invalid/game", "file:///bin/sh"}) {
        record.ApplicationDownLoadUrl = address;
        rating.ExcuteAppStroeAppraise();
        EXPECT_EQ(Device::LastOpenedURL(), "https://page.invalid/game");
    }
    // UserData still holds "True/x", which made the rating due above, so it is the opened page
    // that ends the requests.
    EXPECT_FALSE(rating.IsDueOnTask());
}

}  // namespace
}  // namespace orv
