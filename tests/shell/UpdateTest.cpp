/*
 * Plays resource updates from end to end: the packer writes a version into a folder, a web server
 * on loopback serves it, and the game is launched against it. The server runs in its own thread
 * and shares the fault to inject and the request counters with the test. A test changes the
 * package, packs it or edits the record, then launches again and reads the motto, the counters and
 * the log. The last two tests call the version check and the list parser directly.
 */
#include <httplib.h>
#include <zlib.h>

#include <atomic>
#include <thread>

#include "engine/BuildSettings.h"
#include "engine/Device.h"
#include "framework/ConfigComponent.h"
#include "framework/Json.h"
#include "framework/WebRequestComponent.h"
#include "framework/update/VersionList.h"
#include "hotfix/HotFixComponent.h"
#include "shell/GameManagerComponent.h"
#include "shell/ShellTest.h"
#include "shell/procedures/ProcedureCheckVersion.h"

namespace orv {
namespace {

constexpr char ConfigAsset[] = "Assets/GameMain/Configs/DefaultConfig.txt";
constexpr char ExtraAsset[] = "Assets/GameMain/Extra.txt";
constexpr char BuildInfoAsset[] = "Assets/GameMain/Configs/BuildInfo.json";

/// The game with updatable resources, against a web server on loopback that serves what the packer wrote.
class Update : public ShellTest {
protected:
    // Cut ends the connection halfway through a body; Damaged delivers the full length with one
    // bit changed.
    enum class Fault { None, Cut, Damaged };

    void SetUp() override {
        m_server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& answer) {
            Serve(request.matches[1], answer);
        });
        // The port is taken before the thread starts listening, because the address goes into the
        // configuration and into the packed record.
        m_url = Format("http://127.0.0.1:{0}", m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();

        // Makes the key pair before the configuration is written, which has to carry the public
        // half.
        RunPacker("key key > public");
        m_publicKey = Trim(ReadFile(m_site.Path() / "public").value());
        UseRecordAt(m_url + "/Version.json");
        // Packed exactly as it was shipped, so it does not differ from the package and is not
        // downloaded.
        m_site.Write(Format("package/{0}", BuildInfoAsset), Assets::Read(BuildInfoAsset));
        Publish("first");
    }

    void TearDown() override {
        // The game goes first, while the server can still answer it. The version information is
        // static and would otherwise reach the next test. The server must be stopped before the
        // join, since its thread returns from listening only then.
        ShellTest::TearDown();
        ProcedureCheckVersion::CurrentVersionInfo.reset();
        m_server.stop();
        m_thread.join();
    }

    void UseRecordAt(const std::string& url) {
        Configure(Format(R"({"Resources": {"Mode": "Updatable"}, "HotFix": {"PublicKey": "{1}"},
                             "BuildInfo": {"AndroidAppUpdateResourceUrl": "{0}"}})",
                         url, m_publicKey));
    }

    void RunPacker(std::string_view arguments) const {
        // The command runs inside the site folder, so its paths are relative to it. A failed
        // assertion leaves this helper, not the test that called it.
        ASSERT_EQ(std::system(Format("cd '{0}' && '{1}' {2}", m_site.Path().string(), PACK_UPDATE, arguments).c_str()),
                  0);
    }

    /// Packs the next version, in which the configuration and one more file hold the motto.
    void Publish(std::string_view motto) {
        m_site.Write(Format("package/{0}", ConfigAsset), Format("\tMotto\t\t{0}\n", motto));
        m_site.Write(Format("package/{0}", ExtraAsset), motto);
        Pack();
    }

    void Pack() {
        // Packs into the folder that is served. The version counts on from the record found there,
        // so putting an older record back also sets the number that the next pack takes.
        RunPacker(Format("pack --package package --out www --url {0} --game-version {1} --key key > /dev/null", m_url,
                         BuildSettings::Version));
    }

    std::string Record() const { return ReadFile(m_site.Path() / "www/Version.json").value(); }

    // Changes the record alone: the list and the resources that it points to stay as packed.
    void EditRecord(const std::function<void(VersionInfo&)>& edit) {
        auto record = FromJson<VersionInfo>(Record());
        edit(record);
        m_site.Write("www/Version.json", ToJson(record));
    }

    /// Launches anew, and answers the motto that the game has loaded by the login screen.
    std::string MottoAfterLaunch() {
        // Without the Quit, Game() would answer the launch that is still running. The counter is
        // cleared in between, so that it covers the new launch alone.
        Quit();
        m_downloads = 0;
        GoToLogin(Game());
        return MyGameEntry::Config->GetString("Motto");
    }

    /// A fault spares the first resource of a launch.
    void Serve(const std::string& name, httplib::Response& answer) {
        std::optional<std::string> body = ReadFile(m_site.Path() / "www" / name);
        answer.status = body ? 200 : 404;
        // A fixed date, which the game takes over as the server's time.
        answer.set_header("Date", "Tue, 11 Mar 2031 00:00:00 GMT");
        if (!body) return;
        // The record and the version list carry this word in their names. They are neither counted
        // as downloads nor given a fault.
        const bool isResource = name.find("Version") == name.npos;
        if (name.ends_with(VersionList::RemoteName)) ++m_listRequests;
        // The count goes up as part of the condition, for resources only. The first gets 1 and is
        // spared; from the second on, the fault applies.
        const Fault fault = isResource && ++m_downloads > 1 ? m_fault.load() : Fault::None;
        // The size stays right, so the damage cannot be told from the length.
        if (fault == Fault::Damaged) (*body)[body->size() / 2] ^= 1;
        // Everything is captured by value, as the provider is called after Serve has returned. The
        // full size is announced in each case; a cut sends half of it and returns false, which
        // breaks the connection off.
        answer.set_content_provider(body->size(), "application/octet-stream", [=](auto, auto, httplib::DataSink& sink) {
            return sink.write(body->data(), body->size() / (fault == Fault::Cut ? 2 : 1)) && fault != Fault::Cut;
        });
    }

    TemporaryFolder m_site;
    std::string m_url, m_publicKey;
    // Written and read from both the test's thread and the server's, hence atomic.
    std::atomic<Fault> m_fault = Fault::None;
    std::atomic<int> m_downloads = 0, m_listRequests = 0;

private:
    httplib::Server m_server;
    std::thread m_thread;
};

TEST_F(Update, FetchesOnlyWhatDiffersFromThePackageAndFromEarlierUpdates) {
    EXPECT_EQ(MottoAfterLaunch(), "first");
    // The configuration and the extra file; the build information equals the shipped one.
    EXPECT_EQ(m_downloads, 2);
    EXPECT_EQ(MyGameEntry::MyGameManager->GMTServerTime, WallClock::ParseIso("2031-03-11T00:00:00+00:00"));
    EXPECT_EQ(MottoAfterLaunch(), "first");
    EXPECT_EQ(m_downloads, 0);

    m_site.Write(Format("package/{0}", ConfigAsset), "\tMotto\t\tsecond\n");
    // A file dropped from the package costs no download, and the copy installed earlier is no
    // longer found.
    remove(m_site.Path() / "package" / ExtraAsset);
    Pack();
    EXPECT_EQ(MottoAfterLaunch(), "second");
    EXPECT_EQ(m_downloads, 1);
    EXPECT_FALSE(Assets::Locate(ExtraAsset));
}

TEST_F(Update, AListOrAnInstalledFileFarLargerThanItsEntryIsFetchedAgain) {
    EXPECT_EQ(MottoAfterLaunch(), "first");
    Quit();
    // Sparse: they take no room on the disk, but would not fit into memory.
    for (const char* name : {"VersionList.json", "Installed/Assets/GameMain/Extra.txt"}) {
        // 2^40 bytes each. The wide type is needed, as the shift would overflow an int.
        std::filesystem::resize_file(m_data.Path() / "Resources" / name, std::uintmax_t{1} << 40);
    }
    EXPECT_EQ(MottoAfterLaunch(), "first");
    // Only the extra file counts here, since requests for the list are not counted as downloads.
    EXPECT_EQ(m_downloads, 1);
    EXPECT_EQ(Assets::Read(ExtraAsset), "first");
}

TEST_F(Update, ALocalAssetAddressReadsTheInstalledUpdateBeforeThePackage) {
    const auto readExtra = [this] {
        // Must listen before the request is made. The expectation below does not stop the lambda,
        // so the return still has to cope with no answer.
        const Heard<WebRequestSuccessEventArgs> answered;
        MyGameEntry::WebRequest->AddWebRequest("local:assets/Extra.txt", {});
        EXPECT_TRUE(Game().WaitFor([&] { return !answered.Records.empty(); }, 1));
        // The game manager names an answer that it did not ask for.
        Game().Logged().TakeErrors("请求错误");
        return answered.Records.empty() ? "" : answered.Records.back().Response.Body;
    };
    EXPECT_EQ(MottoAfterLaunch(), "first");
    EXPECT_EQ(readExtra(), "first");
    Publish("second");
    EXPECT_EQ(MottoAfterLaunch(), "second");
    EXPECT_EQ(readExtra(), "second");
}

TEST_F(Update, ACutConnectionOrADamagedFileLeavesTheInstalledResourcesUsable) {
    for (const Fault fault : {Fault::Cut, Fault::Damaged}) {
        // Read after the launch on the same line, so the record belongs to the version just
        // installed: "first" in the first round, "first again" in the second.
        const std::string installed = MottoAfterLaunch(), record = Record();
        Quit();
        Publish(installed + " again");
        m_fault = fault;
        m_downloads = 0;
        EXPECT_EQ(Question(), "更新失败");
        // The first resource is spared; the second is asked for once and then retried three times,
        // which makes 1 + 4.
        EXPECT_EQ(m_downloads, 1 + 4);
        EXPECT_EQ(Game().Logged().TakeErrors("retry count '3'"), 1u);
        Game().Tap("m_btnConfig0");
        EXPECT_FALSE(Game().IsRunning());

        // With the old record back, the installed files must satisfy it unaided. The fault is
        // still set, but no download takes place for it to hit.
        m_site.Write("www/Version.json", record);
        EXPECT_EQ(MottoAfterLaunch(), installed);
        EXPECT_EQ(m_downloads, 0);
        m_fault = Fault::None;
        // Writes a record that matches the newer package again, which the next round installs
        // before it breaks the one after.
        Pack();
    }
}

TEST_F(Update, RunsAScriptModuleThatThePackerSignedAndNoOther) {
    const std::string module = Assets::Read(HotFixComponent::ModuleAsset);
    m_site.Write(Format("package/{0}", HotFixComponent::ModuleAsset), module + "\n-- Mended.\n");
    Pack();
    MottoAfterLaunch();
    EXPECT_THAT(Assets::Read(HotFixComponent::ModuleAsset), HasSubstr("Mended"));
    EXPECT_TRUE(MyGameEntry::MyHotFix->IsEnterHotFix);
    Quit();

    // A new pair of keys signs the next pack, while the game's configuration keeps the old public
    // key. The files match their list, so the signature alone decides.
    remove(m_site.Path() / "key");
    RunPacker("key key > /dev/null");
    Pack();
    EXPECT_EQ(Question(), "更新失败");
    EXPECT_THAT(Game().TextOf("MessageBoxUIForm/m_txtMesage"), HasSubstr("更新的脚本模块未通过校验"));
    EXPECT_EQ(Game().Logged().TakeErrors("HotFix"), 1u);
}

TEST_F(Update, TheInstalledModuleThatAnUpdateCarriesAgainIsHeldToTheVersionsLikeAnyOther) {
    const std::string installed = Assets::Read(HotFixComponent::ModuleAsset);
    const auto pack = [&](const std::string& module) {
        m_site.Write(Format("package/{0}", HotFixComponent::ModuleAsset), module);
        Pack();
        return Record();
    };
    // SetUp has packed the first version, so these are the second, with the shipped module
    // unchanged, and the third, with a mended one.
    const std::string second = pack(installed), third = pack(installed + "\n-- Mended.\n");
    MottoAfterLaunch();
    EXPECT_THAT(Assets::Read(HotFixComponent::ModuleAsset), HasSubstr("Mended"));

    // The second version again, which carries the installed module: older than the third, which has run.
    m_site.Write("www/Version.json", second);
    Quit();
    EXPECT_EQ(Question(), "更新失败");
    EXPECT_EQ(Game().Logged().TakeErrors("version 2, older than version 3"), 1u);
    Quit();

    // The installed module signed as the fourth runs, and counts as the newest.
    m_site.Write("www/Version.json", third);
    // Packed on top of the third record, so it becomes the fourth. The module's content is old,
    // but its version is what counts, and the third is refused from here on.
    pack(installed);
    MottoAfterLaunch();
    EXPECT_TRUE(MyGameEntry::MyHotFix->IsEnterHotFix);
    m_site.Write("www/Version.json", third);
    Quit();
    EXPECT_EQ(Question(), "更新失败");
    EXPECT_EQ(Game().Logged().TakeErrors("version 3, older than version 4"), 1u);
}

TEST_F(Update, ARecordWhoseListCouldNotBeSoSmallIsRefusedBeforeTheDownload) {
    // 400 MiB, more than a list may take. The record alone gives this away, so the list is never
    // requested.
    EditRecord([](VersionInfo& record) { record.VersionListZipLength = 400 << 20; });
    m_downloads = 0;
    EXPECT_EQ(Question(), "资源列表更新失败");
    EXPECT_EQ(Game().Logged().TakeErrors("cannot be"), 1u);
    EXPECT_EQ(m_listRequests, 0);
}

TEST_F(Update, AForcedUpdateOnlyOpensTheDownloadPage) {
    EditRecord([](VersionInfo& record) {
        record.ForceGameUpdate = true;
        record.UpdateTip = "New lands";
        record.ApplicationDownLoadUrl = "https://example.org/get";
    });
    EXPECT_EQ(Question(), "需要更新！");
    // The record's tip goes on a line of its own after the built-in text.
    EXPECT_THAT(Game().TextOf("m_txtMesage"), HasSubstr("。\nNew lands"));
    Game().Tap("m_btnConfig1");
    Game().Wait(1);
    EXPECT_EQ(Device::LastOpenedURL(), "https://example.org/get");
    // The mask is still up after the page has opened: the game neither goes on nor downloads.
    EXPECT_TRUE(Game().Find("CheckVersionUIForm/m_goMask"));
    EXPECT_EQ(m_downloads, 0);
}

TEST_F(Update, AnotherApplicationVersionAsksBeforeGoingOn) {
    // The latest version in the record, the question it leads to and the button that goes on
    // regardless. For a newer version that is the cancel button; for an older or an unreadable
    // one, the confirm button.
    const std::array<const char*, 3> cases[] = {{"99.0.0", "发现新版本", "m_btnCancel1"},
                                                {"0.9.0", "版本超前！", "m_btnConfig1"},
                                                {"1.x.0", "无法识别版本", "m_btnConfig1"}};
    for (const auto& [latest, title, goOn] : cases) {
        EditRecord([latest](VersionInfo& record) { record.LatestGameVersion = latest; });
        EXPECT_EQ(Question(), title);
        Game().Tap(goOn);
        GoToLogin(Game());
        Quit();
    }
}

TEST_F(Update, ABadRecordOrListCanBeTriedAgain) {
    const std::string record = Record();
    m_site.Write("www/Version.json", "<html>");
    EXPECT_EQ(Question(), "网络请求失败");
    EXPECT_EQ(Game().Logged().TakeErrors("Parse VersionInfo failure."), 1u);

    // A readable record has to be back before EditRecord, which parses the one being served. The
    // changed hash then lets the record pass and the list fail.
    m_site.Write("www/Version.json", record);
    EditRecord([](VersionInfo& record) { record.VersionListHashCode ^= 1; });
    // Confirming tries again within the same launch, and so picks up whatever the server holds by
    // now.
    Game().Tap("m_btnConfig0");
    EXPECT_EQ(Question(), "资源列表更新失败");
    EXPECT_EQ(Game().Logged().TakeErrors("版本列表更新失败"), 1u);

    m_site.Write("www/Version.json", record);
    Game().Tap("m_btnConfig0");
    GoToLogin(Game());
}

TEST_F(Update, TakesAFolderButNoPlainHttpFromAnotherMachine) {
    EditRecord([](VersionInfo& record) { record.GameResourcesUpdateUrl = "http://updates.invalid"; });
    EXPECT_EQ(Question(), "资源列表更新失败");
    EXPECT_EQ(Game().Logged().TakeErrors("https"), 1u);

    // A folder path is read directly, so the motto arrives without a single resource from the
    // server.
    EditRecord([&](VersionInfo& record) { record.GameResourcesUpdateUrl = m_site.Path() / "www"; });
    EXPECT_EQ(MottoAfterLaunch(), "first");
    EXPECT_EQ(m_downloads, 0);
}

TEST(VersionCheck, ComparesNumbersAndBuildsThePrefix) {
    using enum ApplicationVersionStatus;
    // The latest version comes first, the application's second. Parts compare as numbers: 10 is
    // above 9, where text would sort it below.
    EXPECT_EQ(ProcedureCheckVersion::CheckApplicationVersion("1.10.0", "1.9.0"), VersionNeedUpdate);
    EXPECT_EQ(ProcedureCheckVersion::CheckApplicationVersion("1.1.9", "1.2.0"), VersionOverStep);
    // A different number of parts cannot be compared, even if the numbers agree as far as they go.
    EXPECT_EQ(ProcedureCheckVersion::CheckApplicationVersion("1.2", "1.2.0"), Null);

    const VersionInfo web{.InternalResourceVersion = 7, .GameResourcesUpdateUrl = "https://a"};
    // The game version's dots become underscores and the resource version follows: 1.0.3 and 7
    // give 1_0_3_7.
    EXPECT_EQ(ProcedureCheckVersion::GetUpdatePrefix({"1.0.3"}, web), "https://a/1_0_3_7/Android");
    // A folder becomes a file address with forward slashes; here the version part between them
    // stays empty.
    EXPECT_EQ(ProcedureCheckVersion::GetUpdatePrefix({"1.0"}, {.GameResourcesUpdateUrl = "a\\b"}),
              "file:///a/b//Android");
}

TEST(VersionList, RefusesNamesThatEscapeLengthsThatCannotBeAndHostsThatOnlyLookLocal) {
    const auto parse = [](const char* name, const std::string& hash) {
        return VersionList::Parse(ToJson(VersionList{1, {{name, 1, hash, 1}}}));
    };
    const std::string hash(64, 'a');
    EXPECT_NO_THROW(parse("Assets/a", hash));
    // Six characters are replaced by six, so the hash keeps its length of 64 and is refused for
    // what it contains.
    EXPECT_THROW(parse("Assets/a", "../../" + hash.substr(6)), Error);
    // A name must lie under Assets and may not climb out of it on the way.
    for (const char* name : {"/etc/passwd", "Assets/../../Orvanthe.dat", "Orvanthe.dat", ""}) {
        EXPECT_THROW(parse(name, hash), Error) << name;
    }
    // Each length within what is possible, and the compressed one within what zlib makes of it.
    const auto lengths = [&](int zipLength, int length) {
        return VersionList::Parse(ToJson(VersionList{1, {{"Assets/a", length, hash, zipLength}}}));
    };
    // 256 MiB is the largest length allowed. compressBound gives the most that zlib can make of
    // it, which limits the compressed length.
    const int most = 256 << 20, mostZipped = int(compressBound(most));
    EXPECT_NO_THROW(lengths(mostZipped, most));
    EXPECT_NO_THROW(lengths(0, 0));
    // One past either limit, a compressed length too large for 10 bytes though small in itself,
    // and negative values.
    for (const auto& [zipLength, length] : std::vector<std::pair<int, int>>{
             {mostZipped + 1, most}, {1, most + 1}, {int(compressBound(10)) + 1, 10}, {-1, 10}, {1, -1}}) {
        EXPECT_THROW(lengths(zipLength, length), Error) << zipLength << " for " << length;
    }
    // The first host merely begins like the loopback address. In the second, localhost is the user
    // name and the host comes after the @ sign. The third is local but uses another scheme.
    for (const char* url : {"http://127.0.0.1.example.org/", "http://localhost@example.org/", "ftp://localhost/", ""}) {
        EXPECT_FALSE(IsTrustedAddress(url)) << url;
    }
    EXPECT_TRUE(IsTrustedAddress("http://[::1]:8000/Version.json"));
}

}  // namespace
}  // namespace orv
