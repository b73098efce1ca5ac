/*
 * Exercises four small parts of the shell: timed notices, a weighted draw over sections, the JSON
 * text helpers and the network channel helper. The notices run in the launched game with a record
 * served from the data folder. The others are called directly, the channel helper against a
 * channel that keeps its output in memory.
 */
#include "engine/Device.h"
#include "shell/MessageComponent.h"
#include "shell/RandomNumberBase.h"
#include "shell/ShellTest.h"
#include "shell/TextTools.h"
#include "shell/network/NetworkChannelHelper.h"

namespace orv {
namespace {

using Notices = ShellTest;

TEST_F(Notices, StartByRankAndRepeatOnlyWhenTheyLoop) {
    const std::string list = R"([{"Rank": 2, "Message": "A", "FirstDalayTime": 1},
                                 {"Rank": 1, "Message": "B", "FirstDalayTime": 1, "LoopShow": true, "LoopTime": 2},
                                 {"Rank": 2, "Message": "C", "FirstDalayTime": 1}])";
    Configure(R"({"BuildInfo": {"AndroidAppUpdateResourceUrl": "local:data/Version.json"}})");
    // An empty record lets the game reach the login with no notices to show; the real list
    // replaces it afterwards, and InitAllData below reads it.
    m_data.Write("Local/Version.json", "{}");
    GoToLogin(Game());
    // The notices are keyed by language, and a device that reports plain Chinese is looked up as
    // simplified.
    const SystemLanguage language =
        Device::Language() == SystemLanguage::Chinese ? SystemLanguage::ChineseSimplified : Device::Language();
    m_data.Write("Local/Version.json", Format(R"({"MessageSet": {"Thai": [], "{0}": {1}}})", language, list));

    std::string shown;
    std::vector<double> times;
    Listener bar;
    bar.Subscribe<ShowMessageBarEventArgs>([&](const ShowMessageBarEventArgs& e) {
        shown += e.Message->Message;
        times.push_back(Time::Now());
    });
    const double start = Time::Now();
    MyGameEntry::MyMessage->InitAllData();
    Game().Wait(6);
    // Higher rank goes first, and at equal rank the later entry: C, A, then B. B starts at 1 and
    // loops every 2 seconds, so six seconds hear it at 1, 3 and 5.
    EXPECT_EQ(shown, "CABBB");
    // The list comes in the next frame, and the notices count from there.
    for (double& time : times) time -= start + Driver::FrameSeconds;
    EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(1e-6), std::vector<double>{1, 1, 1, 3, 5}));
}

TEST(RandomNumberBase, CountsTheSortedSectionsFromOne) {
    std::vector<float> values{0.5f, 0.25f, 0.25f}, tooMuch{0.5f, 0.6f};
    // Sorted, the sections end at 0.25, 0.5 and 1. A draw on an end belongs to the section it
    // closes, so 0.25 gives 1 and 0.3 gives 2; a draw of 0 lies before them all and gives 0.
    for (const auto& [draw, index] : {std::pair(0., 0), {0.25, 1}, {0.3, 2}, {1., 3}}) {
        Random::Override([draw] { return draw; });
        EXPECT_EQ(RandomNumberBase::GetRandomFromList(values), index);
    }
    // The caller's list itself is left sorted.
    EXPECT_THAT(values, ElementsAre(0.25f, 0.25f, 0.5f));
    // Sections that add up to more than 1 give no index.
    EXPECT_FALSE(RandomNumberBase::GetRandomFromList(tooMuch));
    Random::Seed(1);
}

TEST(JsonTextHelper, OnlyTheFirstReadsIntoAGivenObject) {
    MessageContent notice;
    JsonTextHelper::ToObject(notice, R"({"Rank": 3})");
    EXPECT_EQ(AltJsonTextHelper::ToObject<MessageContent>(AltJsonTextHelper::ToJson(notice)).Rank, 3);
    EXPECT_THROW(AltJsonTextHelper::ToObject(notice, "{}"), Error);
}

// Stands in for a connection: packets are serialized by the helper and appended to Sent, and
// handlers are kept by id for the test to call. A packet that the helper cannot serialize makes
// value() throw.
struct LoopbackChannel : NetworkChannel {
    std::string Name() const override { return "Game"; }
    void SetBufferSizes(int, int) override {}
    void RegisterHandler(int id, std::function<void(const PacketBase&)> handler) override { Handlers[id] = handler; }
    void Send(const PacketBase& packet) override { Sent += NetworkChannelHelper::Serialize(&packet).value(); }

    std::map<int, std::function<void(const PacketBase&)>> Handlers;
    std::string Sent;
};

TEST(NetworkChannelHelper, ExchangesHeartBeatsAndRefusesTheRest) {
    const LogRecorder log;
    // Built by length, since a literal would end at its first zero byte.
    const std::string noFields(4, '\0');
    LoopbackChannel channel;
    NetworkChannelHelper helper;
    helper.Initialize(channel);
    helper.SendHeartBeat();
    EXPECT_EQ(channel.Sent, noFields);

    const SCPacketHeader header = helper.DeserializePacketHeader("\x08\x02\x10\x04");
    const auto packet = helper.DeserializePacket(header, noFields);
    ASSERT_TRUE(packet);
    // Hands the packet to the handler that Initialize registered for its id, as a channel would on
    // arrival.
    channel.Handlers.at(packet->Id())(*packet);
    EXPECT_TRUE(log.Has("Receive packet '2'."));
    // Refusals come back as empty results: a received packet cannot be sent, a body may not have
    // bytes left over, and the header must name a known packet. An unreadable header comes back
    // marked as not valid.
    EXPECT_FALSE(helper.Serialize(packet.get()));
    EXPECT_FALSE(helper.DeserializePacket(header, noFields + "more"));
    EXPECT_FALSE(helper.DeserializePacket(helper.DeserializePacketHeader("\x08\x07\x10\x04"), noFields));
    EXPECT_FALSE(helper.DeserializePacketHeader("\x08\xff\xff\xff").IsValid());

    channel.MissedHeartBeat(2);
    // Shutdown lets go of the channel's events: the missed heart beat before it is logged, the
    // closing after it is not.
    helper.Shutdown();
    channel.Closed();
    EXPECT_TRUE(log.Has("Network channel 'Game' miss heart beat '2' times."));
    EXPECT_FALSE(log.Has("closed"));
}

}  // namespace
}  // namespace orv
