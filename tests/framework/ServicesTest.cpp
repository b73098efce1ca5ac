/*
 * Runs the framework's services inside a booted application and checks their results, notices and
 * timing. Assets and web requests are asked for first and answered during a later frame, so those
 * tests attach their listeners, make the request, call Step and then look at what was heard. Pools
 * and sounds depend on time, which Wait lets pass. The device tests at the end need no application
 * and work on the process environment instead.
 */
#include "engine/Device.h"
#include "engine/Stage.h"
#include "framework/ConfigComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/ObjectPoolComponent.h"
#include "framework/ProcedureComponent.h"
#include "framework/SoundComponent.h"
#include "framework/WebRequestComponent.h"
#include "support/FrameworkTest.h"

namespace orv {
namespace {

using ServicesTest = FrameworkTest;

TEST_F(ServicesTest, ADictionaryLoadsLaterAndKeepsTheFirstTextOfItsLanguage) {
    // The repeated Gold key and the dictionary of another language are there to be ignored: the
    // first text in the chosen language wins.
    m_content.Write("words.xml", R"(<Dictionaries>
        <Dictionary Language="English"><String Key="Gold" Value="gold"/></Dictionary>
        <Dictionary Language="ChineseSimplified">
          <String Key="Gold" Value="{0}金币"/><String Key="Gold" Value="again"/><String Key="Last" Value="末"/>
        </Dictionary></Dictionaries>)");
    m_content.Write("broken.xml", "<Dictionaries>");
    Heard<LoadDictionarySuccessEventArgs> loaded;
    Heard<LoadDictionaryFailureEventArgs> failed;
    LocalizationComponent& words = LocalizationComponent::Instance();
    words.SetLanguage(Language::ChineseSimplified);
    // One of the four can load. The others are unfinished XML, an absent file and a path that
    // climbs out of the content folder, which gives the three failures below.
    for (const char* asset : {"words.xml", "broken.xml", "absent.xml", "../words.xml"}) words.ReadData(asset, 7);
    EXPECT_FALSE(words.HasRawString("Gold"));
    Step();

    ASSERT_EQ(loaded.Records.size(), 1u);
    EXPECT_TRUE(loaded.Records[0].UserData.Is(7));
    EXPECT_EQ(failed.Records.size(), 3u);
    // The argument fills the {0} of the stored text.
    EXPECT_EQ(Localize("Gold", 5), "5金币");
    EXPECT_EQ(Localize("Last"), "末");

    // Cleared so that the set compared below holds just the keys missed from here on.
    words.MissingKeys().clear();
    EXPECT_EQ(LocalizeIfKey("plain text"), "plain text");
    EXPECT_EQ(Localize("Absent"), "<NoKey>Absent");
    EXPECT_EQ(words.GetRawString("Gone"), "");
    // LocalizeIfKey left no trace for its plain text, while both the localized and the raw lookup
    // noted their missing keys.
    EXPECT_EQ(words.MissingKeys(), (std::set<std::string>{"Absent", "Gone"}));
}

TEST_F(ServicesTest, AConfigurationAssetGivesItsValuesOrFails) {
    // The columns are separated by tabs and the line starting with # is a heading. The second
    // asset has no tabs and is refused.
    m_content.Write("good.txt", "#\tName\tRemark\tValue\r\n\tGame.Id\t\tOrvanthe\r\n");
    m_content.Write("bad.txt", "Game.Id=Orvanthe");
    Heard<LoadConfigFailureEventArgs> failed;
    for (const char* asset : {"good.txt", "bad.txt"}) ConfigComponent::Instance().ReadData(asset);
    Step();

    EXPECT_EQ(ConfigComponent::Instance().GetString("Game.Id"), "Orvanthe");
    ASSERT_EQ(failed.Records.size(), 1u);
    EXPECT_EQ(failed.Records[0].ConfigAssetName, "bad.txt");
}

struct NextEventArgs : Event<NextEventArgs> {};

// Each phase leads to the other: 3 - 1 is 2 and 3 - 2 is 1.
template <int Number>
struct Phase : Procedure {
    // Must be set before the first Step, since OnEnter writes through it.
    std::string* trace = nullptr;

    void OnEnter() override {
        *trace += Format("enter{0} ", Number);
        // Leaves the phase from inside its own handler. If the phase went on listening after that,
        // the second event would reach both phases and spoil the trace.
        Subscribe<NextEventArgs>([this] { ChangeState<Phase<3 - Number>>(); });
    }
    void OnLeave(bool isShutdown) override { *trace += Format(isShutdown ? "shut{0} " : "leave{0} ", Number); }
};

TEST_F(ServicesTest, ProceduresChangeInsideAHandlerAndStopListeningWhenLeft) {
    std::string trace;
    ProcedureComponent::Instance().AddProcedure<Phase<1>>("First").trace = &trace;
    ProcedureComponent::Instance().AddProcedure<Phase<2>>("Second").trace = &trace;
    Step();
    Fire<NextEventArgs>();
    EXPECT_EQ(ProcedureComponent::Instance().CurrentProcedure(),
              ProcedureComponent::Instance().FindProcedure("Second"));
    Fire<NextEventArgs>();
    // Taking the application down leaves the current procedure with isShutdown set, so the trace
    // ends in "shut1" and not in "leave1".
    m_application.reset();

    EXPECT_EQ(trace, "enter1 leave1 enter2 leave2 enter1 shut1 ");
}

struct Spark : PooledObject {
    std::function<void()> onUnspawn = [] {};

    void OnUnspawn() override { onUnspawn(); }
};

TEST_F(ServicesTest, APoolReusesItsObjectsAndReleasesIdleOnes) {
    auto& pool = ObjectPoolComponent::Instance().GetObjectPool<Spark>("Sparks");
    const auto make = [&]() -> Spark& {
        Spark& spark = Stage::Current().World().CreateChild("Spark").Add<Spark>();
        pool.Register(spark);
        return spark;
    };
    Spark &first = make(), &kept = make(), &destroyed = make();
    // Registered objects count as in use until they are returned, so there is nothing to spawn
    // yet.
    EXPECT_EQ(pool.Spawn(), nullptr);

    int returns = 0;
    // Returning the object again inside its own hook must not call the hook a second time, and the
    // object cannot be spawned until the hook is over.
    first.onUnspawn = [&] {
        ++returns;
        pool.Unspawn(first);
        EXPECT_EQ(pool.Spawn(), nullptr);
    };
    const Handle<Spark> firstUse = &first;
    pool.Unspawn(first);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(pool.Spawn(), &first);
    // The pool gave out the same object, but a handle from its earlier use is empty.
    EXPECT_FALSE(firstUse);

    pool.Unspawn(first);
    pool.Unspawn(destroyed);
    // Destroys an object while the pool holds it as idle, so that the pool has to cope with one
    // that is already gone.
    destroyed.GetNode().Destroy();
    const Handle<Node> idleNode = &first.GetNode();
    Wait(2.1f);
    EXPECT_FALSE(idleNode);
    // Of three objects, `first` was released after idling, `destroyed` was already gone and `kept`
    // was never returned, which leaves one.
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_TRUE(kept.IsActive());
}

struct Ember : PooledObject {
    std::function<void()> onRelease = [] {};

    void Release(bool) override { onRelease(); }
};

// A pool made while another lets its idle objects go is timed from then on, beside those walked after it, and the
// pool that made it keeps its own time.
TEST_F(ServicesTest, APoolMadeWhileAnotherReleasesKeepsBothOnTime) {
    ObjectPoolComponent& pools = ObjectPoolComponent::Instance();
    // Returns the object as soon as it is registered, so its idle time starts here.
    const auto make = [&]<class T>(ObjectPool<T>& pool) -> T& {
        T& object = Stage::Current().World().CreateChild("Pooled").Add<T>();
        pool.Register(object);
        pool.Unspawn(object);
        return object;
    };
    auto& embers = pools.GetObjectPool<Ember>("Embers");
    auto& zaps = pools.GetObjectPool<Spark>("Zaps");
    make(zaps);
    ObjectPool<Spark>* made = nullptr;
    // The hook runs while the pools are being walked for idle objects, so the new pool is added in
    // the middle of that walk.
    make(embers).onRelease = [&] { made = &pools.GetObjectPool<Spark>("Flares"); };
    Wait(1.1f);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(embers.Count(), 0);
    EXPECT_EQ(zaps.Count(), 0);
    make(*made);
    make(embers);
    // Both the pool made during the walk and the one that made it must still release on time
    // afterwards.
    Wait(2.1f);
    EXPECT_EQ(made->Count(), 0);
    EXPECT_EQ(embers.Count(), 0);
}

TEST_F(ServicesTest, SoundsFadeFollowTheirGroupAndYieldToMoreImportantOnes) {
    m_content.Write("tune.mp3", "");
    SoundComponent& sounds = SoundComponent::Instance();
    // With two voices, the two looping sounds below fill the group, and a third has to displace
    // one of them or not play.
    sounds.AddSoundGroup("Music", {.Voices = 2, .Volume = 0.5f});
    const int old = sounds.PlaySound("tune.mp3", "Music", {.Priority = 1, .Loop = true});
    const int next = sounds.PlaySound("tune.mp3", "Music", {.Priority = 2, .Loop = true, .FadeInSeconds = 1});
    // Priority 0 is below both playing sounds, so it gets no voice and has no volume.
    EXPECT_FALSE(sounds.CurrentVolume(sounds.PlaySound("tune.mp3", "Music", {.Priority = 0, .Loop = true})));
    sounds.StopSound(old, 1);
    Wait(0.2f);
    // After 0.2 s of a one-second fade, the old sound is at 0.8 and the new one at 0.2. The
    // group's 0.5 makes that 0.4 and 0.1.
    EXPECT_NEAR(sounds.CurrentVolume(old).value(), 0.4f, 0.001f);
    EXPECT_NEAR(sounds.CurrentVolume(next).value(), 0.1f, 0.001f);

    // Takes the voice of the sound that is fading out, while `next`, with priority 2, keeps its
    // own.
    sounds.PlaySound("tune.mp3", "Music", {.Priority = 1});
    EXPECT_FALSE(sounds.CurrentVolume(old));
    sounds.GetSoundGroup("Music")->Mute = true;
    // A muted sound still has a volume, which is 0. A sound that has ended has none.
    EXPECT_EQ(sounds.CurrentVolume(next), 0);
    sounds.StopSound(next, 0.1f);
    Wait(0.2f);
    EXPECT_FALSE(sounds.CurrentVolume(next));
}

TEST_F(ServicesTest, WebNoticesComeLaterWithTheirUserData) {
    m_data.Write("Local/list.txt", "names");
    Heard<WebRequestSuccessEventArgs> answered;
    Heard<WebRequestFailureEventArgs> failed;
    WebRequestComponent::Instance().AddWebRequest("local:data/list.txt", 1);
    // The path climbs out of the data folder, so this request is the one that fails.
    WebRequestComponent::Instance().AddWebRequest("local:data/../Orvanthe.dat", 2);
    EXPECT_TRUE(answered.Records.empty());
    Step();

    ASSERT_EQ(answered.Records.size(), 1u);
    EXPECT_EQ(answered.Records[0].Response.Body, "names");
    ASSERT_EQ(failed.Records.size(), 1u);
    EXPECT_TRUE(failed.Records[0].UserData.Is(2));
}

TEST(DeviceTest, OnlyWebAddressesAreOpened) {
    // Refused are addresses with no host, with another scheme or with a space, and one that would
    // read as a command-line option.
    for (const char* address : {"", "http://", "file:///etc/passwd", "--help", "javascript:x", "https://a b"}) {
        EXPECT_FALSE(Device::OpenURL(address)) << address;
    }
    // The scheme is matched without regard to case, and the address is passed on as written.
    EXPECT_TRUE(Device::OpenURL("HTTPS://example.org/?a=1"));
    EXPECT_EQ(Device::LastOpenedURL(), "HTTPS://example.org/?a=1");
}

/// Puts an environment variable back as it was.
struct KeptVariable {
    explicit KeptVariable(const char* name) : name(name) {
        // Copied into a string, because the pointer from getenv may not survive a later setenv.
        if (const char* value = std::getenv(name)) old = value;
    }
    // A variable that was not set is removed again, which is not the same as leaving it empty.
    ~KeptVariable() { old ? setenv(name, old->c_str(), 1) : unsetenv(name); }

    const char* name;
    std::optional<std::string> old;
};

TEST(DeviceTest, TheSaveGoesToTheUsersDataFolderWhateverTheEnvironmentLacks) {
    const KeptVariable home("HOME"), dataHome("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", "/tmp/data", 1);
    EXPECT_EQ(Device::DefaultDataFolder(), "/tmp/data/orvanthe");
    // A relative data folder is passed over in favour of the one under HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Device::DefaultDataFolder(), "/home/player/.local/share/orvanthe");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_TRUE(Device::DefaultDataFolder().is_absolute()) << Device::DefaultDataFolder();
}

}  // namespace
}  // namespace orv
