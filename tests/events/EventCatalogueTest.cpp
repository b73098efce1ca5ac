/*
 * Creates event records, reads their fields back, and sends two of them through the queue of a
 * bus. Create fills a record, Fill sets an existing one anew and Clear returns it to its empty
 * state, so a record can be used again without traces of its last use. Queued records wait until
 * Drain, which is why they must not depend on the sender's variables.
 */
#include <gtest/gtest.h>

#include "events/BagEvents.h"
#include "events/BattleEvents.h"
#include "events/EquipmentEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/ServiceEvents.h"
#include "events/ShopEvents.h"
#include "events/SideJobEvents.h"
#include "events/TownEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/Subscribing.h"

namespace orv {
namespace {

TEST(EventCatalogue, CreateTakesThePayloadInOrderAndClearDropsIt) {
    // The numbers all differ, so two swapped arguments would be noticed, and the last one does not
    // fit into 32 bits.
    auto record =
        RequestBuyDealerResEventArgs::Create(std::int64_t{9}, 3, ResType::Potion, 10000001, 5, 10'000'000'000);
    EXPECT_TRUE(record.UserData.Is(std::int64_t{9}));
    EXPECT_EQ(record.DealerID, 3);
    EXPECT_EQ(record.Res, ResType::Potion);
    EXPECT_EQ(record.ResDataRowID, 10000001);
    EXPECT_EQ(record.ResCount, 5);
    EXPECT_EQ(record.Consume, 10'000'000'000);

    record.Clear();
    EXPECT_TRUE(record.UserData.IsEmpty());
    EXPECT_EQ(record.Res, ResType::Null);
    EXPECT_EQ(record.Consume, 0);
}

TEST(EventCatalogue, TheDownloadProgressDropsItsUserData) {
    // The leading 7 is passed as user data, but the record stays without any.
    auto progress = UpdateResourcesProcessEventArgs::Create(7, 3, 1, std::int64_t{4096}, std::int64_t{512});
    EXPECT_TRUE(progress.UserData.IsEmpty());
    EXPECT_EQ(progress.NeedUpdateResourcesTotalCount, 3);
    EXPECT_EQ(progress.CurrentUpdatedResourcesTotalSize, 512);

    // Passes fewer values than Create did: a size left out must read 0 afterwards.
    progress.Fill(7, 5);
    EXPECT_TRUE(progress.UserData.IsEmpty());
    EXPECT_EQ(progress.NeedUpdateResourcesTotalCount, 5);
    EXPECT_EQ(progress.NeedUpdateResourcesTotalSize, 0);
}

TEST(EventCatalogue, QueuedRecordsOwnTheirTextsAndReachOnlyTheirOwnHandlers) {
    EventBus bus;
    Listener listener;
    std::vector<std::string> heard;
    listener.Subscribe<TopOnAdRewardEventArgs>([&](const TopOnAdRewardEventArgs& e) { heard.push_back(e.AdID); });

    std::string placement = "first";
    FireQueued<TopOnAdRewardEventArgs>(placement);
    // Changed between queueing and draining: a record that merely referred to the text would
    // deliver "second".
    placement = "second";
    FireQueued<TopOnAdCloseEventArgs>(placement);
    bus.Drain();

    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

}  // namespace
}  // namespace orv
