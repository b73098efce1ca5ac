/*
 * Runs the application on a folder of its own and checks what its stores keep across restarts,
 * failed writes and damaged files. Tests change the settings, then save them directly or let
 * Restart or Quit followed by a Step do it, and compare the bytes of the save file with those from
 * before. A launch that cannot use its files must throw with the file's name in the message and
 * leave the file as it is. Expected errors are taken out of the log and counted.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "framework/BaseComponent.h"
#include "framework/DataNodeComponent.h"
#include "framework/Preferences.h"
#include "framework/ResourceComponent.h"
#include "framework/SettingComponent.h"
#include "support/FrameworkTest.h"

namespace orv {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

struct Purse {
    std::int64_t Gold = 0;
    float Ratio = 0;
};
// Boost.Describe knows just the members listed here, so a new field has to be added to this list
// as well.
BOOST_DESCRIBE_STRUCT(Purse, (), (Gold, Ratio))

class ApplicationTest : public FrameworkTest {
protected:
    static SettingComponent& Settings() { return SettingComponent::Instance(); }
    std::filesystem::path SaveFile() const { return m_data.Path() / "Orvanthe.dat"; }
    // Takes a plain text or a matcher; it is compared with what() of the exception, which must
    // derive from std::exception.
    void ExpectRefusal(auto message) {
        EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::exception>(message));
    }
    /// What the player reads in the window of last words.
    std::string LaunchWords() {
        // Catches PlayerError alone: another exception ends the test as a failure, and a launch
        // that succeeds gives an empty text, in which no expected words are found.
        try {
            Launch();
        } catch (const PlayerError& problem) {
            return problem.Words();
        }
        return "";
    }
};

TEST_F(ApplicationTest, OnlyTheStoresSurviveARestart) {
    // The gold is 2^53 + 1, which a double cannot hold, so a detour through one would change the
    // last digit. The ratio must be written as 0.7, not as the longer digits of the float widened
    // to a double.
    Settings().SetObject("Purse", Purse{9007199254740993, 0.7f});
    Settings().SetString("Name", "\"勇者\"\n");
    // The largest finite float: rounded up on the way, it would come back as infinity.
    Settings().SetFloat("Largest", 3.4028235e38f);
    Preferences::Instance().SetInt("PrivacyStatus", 1);
    DataNodeComponent::Instance().SetData("Busy", true);
    BaseComponent::Instance().SetGameSpeed(5);
    BaseComponent::Instance().Restart();
    // Restart merely asks for it; the old state is still there until the next Step carries it out.
    EXPECT_TRUE(DataNodeComponent::Instance().GetData<bool>("Busy"));
    Step();

    EXPECT_EQ(*Settings().GetJson("Purse"), R"({"Gold":9007199254740993,"Ratio":0.7})");
    EXPECT_EQ(Settings().GetString("Name"), "\"勇者\"\n");
    EXPECT_EQ(Settings().GetFloat("Largest"), 3.4028235e38f);
    // An entry that holds text is no number, so the caller's default is returned.
    EXPECT_EQ(Settings().GetInt("Name", 7), 7);
    EXPECT_FALSE(Settings().GetObject<Purse>("Absent"));
    EXPECT_EQ(Preferences::Instance().GetInt("PrivacyStatus"), 1);
    EXPECT_FALSE(DataNodeComponent::Instance().GetData<bool>("Busy"));
    EXPECT_EQ(BaseComponent::Instance().GameSpeed(), 1);
}

TEST_F(ApplicationTest, WithSavingOffARestoredFileOutlastsTheShutDown) {
    KeyValueStore restored;
    restored.SetInt("Level", 40);
    Settings().SetInt("Level", 1);
    SettingComponent::EnableSaveData = false;
    // The assertion is for false because the function returns an error, which is empty on success.
    // The file now says 40 while the running settings say 1, so a save at the shutdown would show
    // as 1 below.
    ASSERT_FALSE(WriteFileAtomically(SaveFile(), restored.Serialize()));
    EXPECT_FALSE(Settings().Save());
    m_application->Restart();
    Step();

    EXPECT_EQ(Settings().GetInt("Level"), 40);
    // The switch is static and would outlive the restart, so it has to be turned on again for the
    // new run.
    EXPECT_TRUE(SettingComponent::EnableSaveData);
}

TEST_F(ApplicationTest, AWriteCutShortIsReportedAndLeavesTheOldSave) {
    Settings().SetInt("Level", 1);
    ASSERT_TRUE(Settings().Save());
    const auto before = ReadWholeFile(SaveFile());
    // Four MiB of text against the limit of two MiB set below, so the write fails midway.
    Settings().SetString("Long", std::string(1 << 22, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit. The hard one stays, as a process without privileges could not
    // raise it again afterwards.
    const rlimit fullDisk{1 << 21, usual.rlim_max};
    // Going over the limit sends this signal, which by default ends the process; ignored, the
    // write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool saved = Settings().Save();
    // Lifted before the checks, so that nothing written from here on is cut short.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(m_log.TakeErrors("Can not write the save"), 1u);
    EXPECT_EQ(ReadWholeFile(SaveFile()), before);
    // One entry in the folder: the unfinished temporary file has been removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_data.Path()), {}), 1);
}

TEST_F(ApplicationTest, NoSaveIsWrittenThatTheNextLaunchWouldRefuse) {
    // Saved empty first, so that the rest of the save can be measured. Each 'x' then adds one
    // byte, which brings the file exactly to the bound.
    Settings().SetString("Padding", "");
    const std::size_t padding = SettingComponent::MostSaveBytes - Settings().Serialize().size();
    Settings().SetString("Padding", std::string(padding, 'x'));
    ASSERT_TRUE(Settings().Save());
    EXPECT_FALSE(Settings().IsTooLarge());
    const auto atTheBound = ReadWholeFile(SaveFile());
    ASSERT_EQ(atTheBound->size(), SettingComponent::MostSaveBytes);
    Launch();
    EXPECT_EQ(Settings().GetString("Padding").size(), padding);

    // One byte over: the save is refused before the file on disk is touched.
    Settings().SetString("Padding", std::string(padding + 1, 'x'));
    EXPECT_FALSE(Settings().Save());
    EXPECT_TRUE(Settings().IsTooLarge());
    EXPECT_EQ(m_log.TakeErrors("more than the 16777216 that a launch reads"), 1u);
    EXPECT_EQ(ReadWholeFile(SaveFile()), atTheBound);

    // Nor at the end, which has no later chance and says so.
    m_application->Quit();
    // The step after Quit ends the run and tries to save once more, hence one more error in the
    // log.
    m_application->Step(0);
    EXPECT_THAT(m_application->Failure(), HasSubstr("The earlier save is unharmed"));
    EXPECT_EQ(m_log.TakeErrors("that a launch reads"), 1u);
    EXPECT_EQ(ReadWholeFile(SaveFile()), atTheBound);
}

TEST_F(ApplicationTest, AFailedWriteAtTheEndIsNoCleanEnd) {
    // A folder under the name of the temporary file makes the write fail, whatever rights the test
    // runs with.
    create_directory(m_data.Path() / "Orvanthe.dat.tmp");
    m_application->Quit();
    m_application->Step(0);
    EXPECT_THAT(m_application->Failure(), HasSubstr(SaveFile().string()));
    EXPECT_THAT(m_application->FailureWords(), AllOf(HasSubstr(SaveFile().string()), HasSubstr("之前的存档完好无损")));
    EXPECT_EQ(m_log.TakeErrors("Can not write the save"), 1u);
}

TEST_F(ApplicationTest, ADatedCopyNeverReplacesAnother) {
    // The clock stands still, so the copies all want the same name.
    WallClock::Override([] { return WallClock::FromLocal({2031, 3, 10, 12, 0, 0}); });
    const std::string dated = SaveFile().string() + ".20310310-120000";
    // Anything that bears a name takes it.
    std::filesystem::create_directory(dated + "-3");
    std::vector<std::string> names;
    for (const char* content : {"restored over", "unrepaired", "third"}) {
        std::error_code error;
        const auto copy = Settings().KeepDatedCopy(content, error);
        ASSERT_TRUE(copy) << error.message();
        EXPECT_EQ(ReadWholeFile(*copy), content);
        names.push_back(copy->string());
    }
    // The first copy takes the plain name and the second "-2"; "-3" belongs to the folder made
    // above, so the third goes on to "-4".
    EXPECT_THAT(names, testing::ElementsAre(dated, dated + "-2", dated + "-4"));

    // A failure of another kind is reported, not passed by.
    std::filesystem::create_directory(dated + "-5.tmp");
    // The name "-5" is free but its temporary file cannot be written. The search must stop with
    // that error instead of trying "-6".
    std::error_code error;
    EXPECT_FALSE(Settings().KeepDatedCopy("fifth", error));
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_FALSE(std::filesystem::exists(dated + "-6"));
    WallClock::Override(nullptr);
}

TEST_F(ApplicationTest, AnUnreadableSaveIsNamedAndNeverWrittenOver) {
    const std::string whole = KeyValueStore().Serialize();
    // Well-formed but nested 100000 levels deep, which could exhaust the stack of a parser that
    // calls itself for each level.
    const std::string bottomless =
        R"({"SettingsFormat":1,"Entries":{"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    // The running application holds the lock on the folder, so it has to go before another launch
    // can get as far as the save.
    m_application.reset();
    for (const std::string& content : std::vector<std::string>{"", "<html>", "{}", R"({"error":1})",
                                                               whole.substr(0, whole.size() - 3), bottomless}) {
        m_data.Write("Orvanthe.dat", content);
        ExpectRefusal(AllOf(HasSubstr(SaveFile().string()), HasSubstr("moving it away starts a new game")));
        EXPECT_TRUE(ReadWholeFile(SaveFile()) == content);
    }
    // The player reads it in the game's language, without the reason's details.
    EXPECT_THAT(LaunchWords(), AllOf(HasSubstr("存档读不出来"), HasSubstr(SaveFile().string()), HasSubstr("移到别处"),
                                     Not(HasSubstr("entry"))));
}

TEST_F(ApplicationTest, ASaveThatIsNoRegularFileIsRefusedWithoutWaitingOrFillingMemory) {
    m_application.reset();
    for (const char* name : {"Orvanthe.dat", "Preferences.dat"}) {
        std::filesystem::remove(m_data.Path() / name);
        // Opening a pipe to read normally blocks until somebody opens it to write, so a launch
        // that simply opened the file would hang.
        ASSERT_EQ(mkfifo((m_data.Path() / name).c_str(), 0600), 0);
    }
    // Should the launch wait for a writer, this one ends the wait, long after any launch has ended. A pipe opens for
    // writing only while somebody holds it open to read.
    std::atomic<bool> isDone = false, wasAwaited = false;
    std::thread writer([&] {
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!isDone && std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (; !isDone; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
            for (const char* name : {"Orvanthe.dat", "Preferences.dat"}) {
                // Without blocking, this fails unless a reader is there. Success therefore means
                // that the launch was waiting, and closing the pipe gives it an end of file so
                // that it can go on.
                const int pipe = open((m_data.Path() / name).c_str(), O_WRONLY | O_NONBLOCK);
                if (pipe >= 0) wasAwaited = true, close(pipe);
            }
        }
    });
    ExpectRefusal(AllOf(HasSubstr(SaveFile().string()), HasSubstr("it is no regular file")));
    // Must come before the join, as the writer's loops end on it.
    isDone = true;
    writer.join();
    EXPECT_FALSE(wasAwaited) << "The launch waited for a writer.";
    EXPECT_TRUE(std::filesystem::is_fifo(SaveFile()));

    remove(SaveFile());
    // A link to a device that yields bytes without end: reading it whole would fill the memory.
    std::filesystem::create_symlink("/dev/zero", SaveFile());
    ExpectRefusal(HasSubstr("it is no regular file"));
    remove(SaveFile());
    m_data.Write("Orvanthe.dat", std::string(MostDataFileBytes + 1, ' '));
    ExpectRefusal(HasSubstr("File too large"));
}

TEST_F(ApplicationTest, AnEntryOfTheWrongShapeEndsTheRunWithoutSaving) {
    Settings().SetString("Purse", "not a purse");
    Settings().Save();
    const auto before = ReadWholeFile(SaveFile());

    EXPECT_THROW(Settings().GetObject<Purse>("Purse"), Error);
    // A valid value in place of the bad one does not lift the refusal: once an entry has proved
    // unreadable, this run saves nothing, and the next Step ends it.
    Settings().SetObject("Purse", Purse{});
    EXPECT_FALSE(Settings().Save());
    Step();

    EXPECT_FALSE(m_application->IsRunning());
    EXPECT_THAT(m_application->Failure(), HasSubstr("entry 'Purse'"));
    EXPECT_THAT(m_application->FailureWords(), HasSubstr("存档读不出来"));
    EXPECT_EQ(ReadWholeFile(SaveFile()), before);
}

TEST_F(ApplicationTest, ADataFolderServesOneCopyAtATime) {
    EXPECT_THAT([&] { FolderLock second(m_data.Path()); }, ThrowsMessage<std::exception>(HasSubstr("already running")));
    // The same attempt again, this time for the player's words. That it throws at all is already
    // checked above.
    try {
        FolderLock second(m_data.Path());
    } catch (const PlayerError& problem) {
        EXPECT_THAT(problem.Words(), AllOf(HasSubstr("游戏已经开着了"), HasSubstr(m_data.Path().string())));
    }
    m_application.reset();
    EXPECT_NO_THROW(FolderLock{m_data.Path()});

    // A folder cannot be made beneath a regular file, so this launch fails on the folder itself.
    m_options.DataFolder = m_data.Write("file", "") / "folder";
    ExpectRefusal(HasSubstr(m_options.DataFolder.string()));
}

TEST_F(ApplicationTest, TheConfigurationIsReadOrRefusedByName) {
    EXPECT_EQ(ResourceComponent::Instance().Mode(), ResourceMode::Package);
    m_options.ConfigFile = m_content.Write("config.json", R"({"Resources": {"Mode": "Updatable"}})");
    Launch();
    EXPECT_EQ(ResourceComponent::Instance().Mode(), ResourceMode::Updatable);

    for (const char* content : {"", "[]", "{", R"({"Resources": 3})", R"({"Resources": {"Mode": "Magic"}})"}) {
        m_content.Write("config.json", content);
        ExpectRefusal(HasSubstr("config.json"));
    }
    m_options.ConfigFile = m_content.Path() / "absent.json";
    ExpectRefusal(HasSubstr("absent.json"));
    // Unlike the save, this file is refused for its size: the device has no end, so the reading
    // must stop at a bound.
    m_options.ConfigFile = "/dev/zero";
    ExpectRefusal(HasSubstr("'/dev/zero' cannot be read: File too large"));
}

}  // namespace
}  // namespace orv
