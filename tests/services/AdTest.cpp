/*
 * Drives adverts from the request event to the callbacks, through the house advert and through a
 * scripted mediation service. The fixture records each callback as a step, so a test compares the
 * order of show, reward and close as plain text. The mediation fixture puts its service in place
 * before the game starts and then plays the network's part, sending notifications from another
 * thread. The last test feeds status events to the second network and checks the list that it
 * shares with the component.
 */
#include <thread>

#include "events/ShopEvents.h"
#include "services/SecondAdNetworkComponent.h"
#include "services/ServiceTest.h"
#include "services/TopOnComponent.h"
#include "services/providers/AdMediationService.h"
#include "services/providers/Provider.h"
#include "shell/GameManagerComponent.h"

namespace orv {
namespace {

class Ads : public ServiceTest {
protected:
    /// Asks as the message dialog does, so that the script module answers.
    void Request(const std::string& label) {
        Fire<RequestShowAdEventArgs>(label, Note("show "), Note("reward "), Note("close "));
    }
    // The callback holds a pointer to this fixture, so it must not be called once the test is
    // over.
    AdCallBack Note(std::string step) {
        return [this, step](const std::string& label) { m_steps.push_back(step + label); };
    }
    std::vector<std::string> TakeSteps() {
        // Gives callbacks still under way time to arrive; the exchange then empties the list, so
        // that the next call answers new steps only.
        Game().Wait(0.1f);
        return std::exchange(m_steps, {});
    }

    std::vector<std::string> m_steps;
};

TEST_F(Ads, EveryOfferIsRewardedThroughTheHouseAdvert) {
    ReachLogin();
    const Heard<AdRewardFinishedEventArgs> rewards;
    for (const auto& [label, placement] : MyGameEntry::MyTopOn->AdLabelAndCodeIds) {
        Request(label);
        // The advert lies over the login screen, whose button must not take taps meanwhile.
        EXPECT_FALSE(Game().CanTap(Game().Require("m_btnEnter")));
        Game().Tap(Game().Until("m_btnClaimAd", 5.2f));
        EXPECT_THAT(TakeSteps(), ElementsAre("show " + label, "reward " + label, "close " + label));
    }
    EXPECT_EQ(rewards.Records.size(), 13u);
}

TEST_F(Ads, ClosingTheHouseAdvertEarlyGivesNothingAndItCanBeWatchedAgain) {
    ReachLogin();
    const Heard<RequestSaveGameDataFileEventArgs> saves;
    Request("Power");
    // Just short of the whole advert, whose claim button the test above finds within 5.2 seconds.
    Game().Wait(4.8f);
    Game().Tap("m_btnSkipAd");
    EXPECT_THAT(TakeSteps(), ElementsAre("show Power", "close Power"));
    ASSERT_EQ(saves.Records.size(), 1u);
    EXPECT_EQ(saves.Records[0].Label, "即将开始展示广告");
    EXPECT_TRUE(MyGameEntry::MyTopOn->IsReady("Power", false));
}

TEST_F(Ads, OnlyTheAdFreeAndGameMastersWhoAskForItAreSparedTheAd) {
    ReachLogin();
    GameManagerComponent& manager = *MyGameEntry::MyGameManager;
    const std::vector me{MyGameEntry::MyTap->UserID()};
    // Being a game master or asking to ignore adverts is not enough alone; the two together are,
    // and so is a place in the ad-free list without either.
    const struct {
        bool isGM, ignoresAds, isAdFree, isSpared;
    } cases[] = {{false, true, false, false},
                 {true, false, false, false},
                 {true, true, false, true},
                 {false, false, true, true}};
    for (const auto& [isGM, ignoresAds, isAdFree, isSpared] : cases) {
        manager.SetGMList(isGM ? GMListData{me} : GMListData{});
        manager.FreeAdsSet = isAdFree ? IgnoreAdsData{me} : IgnoreAdsData{};
        manager.IgnoreAds = ignoresAds;
        Request("FreeBox");
        // Read without waiting: a spared player has show, reward and close at once, while for the
        // others not even the show step has come.
        EXPECT_EQ(m_steps.size(), isSpared ? 3u : 0u);
        if (!isSpared) Game().Tap("m_btnSkipAd");
        TakeSteps();
    }
}

struct ScriptedMediation : AdMediationService {
    void Configure(const AdMediationConfig&) override {}
    AdConsent ConsentLevel() const override { return AdConsent::Unknown; }
    bool IsEUTraffic() const override { return true; }
    void GetUserLocation(std::function<void(AdUserLocation)> answer) override { answer(AdUserLocation::InEU); }
    void ShowConsentDialog() override { AskedForConsent = true; }
    void Initialise(const std::string&, const std::string&, InitListener listener) override {
        // The call is counted before it is compared: with InitFailures at 2, calls 1 and 2 fail
        // and call 3 succeeds; at 0 the first one succeeds.
        ++Initialisations <= InitFailures ? listener.initFail("down") : listener.initSuccess();
    }
    void SetLoggingListener(NotificationCallback) override {}
    void SetSubscriber(NotificationCallback subscriber) override { Subscriber = subscriber; }
    void SetPlacementData(const std::string&, const AdProperties&) override {}
    void Load(const std::string& id, const AdProperties&) override { ++Loads[id]; }
    bool IsReady(const std::string& id) const override { return id == Ready; }
    void Show(const std::string&) override {}

    // Calls the subscriber on a thread of its own. The temporary thread joins at the end of the
    // statement, so the subscriber has returned when Notify does. A subscriber must have been set
    // before.
    void Notify(AdNotificationKind kind, const std::string& id) const {
        std::jthread(Subscriber, AdNotification{kind, id});
    }

    int InitFailures = 0, Initialisations = 0;
    bool AskedForConsent = false;
    std::string Ready;
    std::map<std::string, int> Loads;
    NotificationCallback Subscriber;
};

class Mediation : public Ads {
protected:
    // Declared before the override, which takes it in its initialiser. Both exist before a test
    // body runs, so a test can script the service ahead of the launch.
    std::shared_ptr<ScriptedMediation> m_service = std::make_shared<ScriptedMediation>();
    ProviderOverride<AdMediationService> m_override{m_service};
};

TEST_F(Mediation, AFailedInitialisationIsRepeatedThreeTimes) {
    m_service->InitFailures = 99;
    ReachLogin();
    EXPECT_EQ(m_service->Initialisations, 4);
    EXPECT_TRUE(m_service->AskedForConsent);
    EXPECT_TRUE(m_service->Loads.empty());
}

TEST_F(Mediation, AFailingPlacementIsReloadedThreeTimesUntilOneOfItsAdsCloses) {
    Configure(R"({"Ads": {"Placements": {"Power": "p1"}}})");
    ReachLogin();
    // Answers how often p1 is loaded for these notifications alone, since the counts are cleared
    // first. The wait lets the game act on what came from the other thread.
    const auto loadsAfter = [&](AdNotificationKind kind, int times) {
        m_service->Loads.clear();
        for (int i = 0; i < times; ++i) m_service->Notify(kind, "p1");
        Game().Wait(0.1f);
        return m_service->Loads["p1"];
    };
    // Five failures give three loads, so the repeats are used up. A closed advert loads once and
    // makes the repeats available again, as the three loads after the play failures show.
    EXPECT_EQ(loadsAfter(AdNotificationKind::LoadFailed, 5), 3);
    EXPECT_EQ(loadsAfter(AdNotificationKind::Closed, 1), 1);
    EXPECT_EQ(loadsAfter(AdNotificationKind::PlayFailed, 5), 3);
}

TEST_F(Mediation, TheCommonAdStandsInAndWithoutAnyThereIsOnlyATip) {
    ReachLogin();
    EXPECT_THAT(TipsOf([&] { Request("Power"); }), ElementsAre(Localize("NotAd")));
    EXPECT_EQ(m_service->Loads["Power"], 2);
    EXPECT_EQ(m_service->Loads["Common_0"], 2);
    EXPECT_THAT(TakeSteps(), ElementsAre());

    // Power itself stays unready, so the steps below carry the label Common_0. The reward counts
    // even though the close came before it, and there is no show step because the scripted Show
    // does nothing.
    m_service->Ready = "Common_0";
    Request("Power");
    for (const auto kind : {AdNotificationKind::Closed, AdNotificationKind::Reward})
        m_service->Notify(kind, "Common_0");
    EXPECT_THAT(TakeSteps(), ElementsAre("close Common_0", "reward Common_0"));
}

TEST_F(Ads, TheSecondNetworkKeepsItsBooks) {
    ReachLogin();
    // The list is static and outlives the test, while its callbacks point to this fixture; so it
    // has to be cleared at the end.
    auto& ads = SecondAdNetworkComponent::SecondAdDatas;
    ads = {{.AdLabel = "Power",
            .PlacementID = "p",
            .DOnRewardCallBack = Note("reward "),
            .DOnCloseCallBack = Note("close ")}};
    const Heard<RequestReloadSecondAdEventArgs> reloads;
    const Heard<PlaySupportAdRewardEventArgs> rewards;
    const auto report = [](SecondAdStatus status) { Fire<RequestUpdateSecondAdStatusEventArgs>("Power", "p", status); };
    for (int i = 0; i < 5; ++i) report(SecondAdStatus::LoadFailed);
    EXPECT_EQ(reloads.Records.size(), 3u);
    report(SecondAdStatus::Loaded);
    EXPECT_TRUE(MyGameEntry::MySecondAdNetwork->IsReady("any"));
    for (int i = 0; i < 2; ++i) report(SecondAdStatus::ShowComplete);
    // The second completion does not run the callbacks again, though it still fires a reward
    // event, as the count of two shows.
    EXPECT_THAT(TakeSteps(), ElementsAre("reward p", "close p"));
    EXPECT_EQ(rewards.Records.size(), 2u);
    EXPECT_EQ(ads[0].Status, SecondAdStatus::Null);
    ads.clear();
}

}  // namespace
}  // namespace orv
