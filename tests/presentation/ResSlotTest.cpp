#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/FlowEvents.h"
#include "events/WindowEvents.h"
#include "framework/UIComponent.h"
#include "presentation/CooldownMask.h"
#include "presentation/ResSlotItem.h"
#include "state/Bag.h"
#include "state/Potions.h"
#include "state/ResComponent.h"
#include "state/StoreHouseComponent.h"
#include "support/MainScreenTest.h"

namespace orv {
namespace {

constexpr int SmallPotion = 10000001, Wood = 10031, Sword = 100000009;

class ResSlotTest : public MainScreenTest {
protected:
    ResSlotItem& Slot(std::string_view kind) {
        if (Node* old = Game().Find("Cell")) old->Destroy();
        return Overlay(Format(R"(<ResSlot name="Cell" m_slot="{0}"/>)", kind)).Require<ResSlotItem>();
    }

    ResSlotItem& BagSlotOf(std::int64_t resID) {
        ResSlotItem& slot = Slot("BagSlot");
        slot.SetRes(resID, Bag::GetGridNumber(resID));
        return slot;
    }
};

TEST_F(ResSlotTest, ShowsCountsGradesAndQuality) {
    const std::int64_t wood = Bag::AddGeneralResToBag(Wood, 1, false);
    BagSlotOf(wood);
    EXPECT_EQ(Words("Cell"), "");
    Bag::AddGeneralResToBag(Wood, 998, false);
    BagSlotOf(wood);
    EXPECT_EQ(Words("Cell"), "999");
    EXPECT_FALSE(Game().Find("Cell/m_imgQuality"));

    BagSlotOf(Bag::AddEquipmentToBag(Sword, 0, 0, 0, 0));
    EXPECT_EQ(Words("Cell"), "0阶");
    ResSlotItem& slot = BagSlotOf(Bag::AddEquipmentToBag(Sword, 4, 5, 3, 0));
    EXPECT_EQ(Words("Cell"), "3阶+5");
    EXPECT_EQ(Game().Require("Cell/m_imgQuality").GetGraphic()->GetColor(),
              Lerp(GameManagerComponent::GetEquipmentQualityColor(4), Colors::White, 0.3f));

    slot.SetRes(0, 3);
    EXPECT_FALSE(Game().Find("Cell/m_imgQuality"));
    EXPECT_FALSE(Game().Find("Cell/m_icon"));
}

TEST_F(ResSlotTest, APotionCoolsDownOnlyInTheBag) {
    const std::int64_t potion = Bag::AddPotionToBag(SmallPotion, 3);
    Potions::StartPotionCDTime(potion);
    BagSlotOf(potion);
    Game().Wait(0.1f);
    EXPECT_EQ(Words("Cell/m_txtLevel"), "Lv.1");
    EXPECT_THAT(Words("Cell/m_txtCDTime"), testing::MatchesRegex("[0-9]+\\.[0-9]"));

    Slot("StoreHouseSlot").SetRes(potion, 0);
    Game().Wait(0.1f);
    EXPECT_EQ(Words("Cell/m_txtCDTime"), "");
}

TEST_F(ResSlotTest, AWaitShowsItsTenthsAsTheyChangeAndAgainAfterItWasCleared) {
    CooldownMask& mask = Overlay(R"(<Cooldown name="Mask"/>)").Require<CooldownMask>();
    for (const auto& [left, shown] : std::vector<std::pair<float, std::string>>{
             {2.04f, "2.0"}, {1.96f, "2.0"}, {1.94f, "1.9"}, {0.04f, "0.0"}, {-0.04f, "0.0"}, {9.96f, "10.0"}}) {
        mask.Show(0.5f, left);
        EXPECT_EQ(Words("Mask/m_txtCDTime"), shown) << left;
    }
    mask.Clear();
    EXPECT_EQ(Words("Mask/m_txtCDTime"), "");
    mask.Show(0.5f, 9.96f);
    EXPECT_EQ(Words("Mask/m_txtCDTime"), "10.0");
}

TEST_F(ResSlotTest, ATapDoesWhatTheClickTypeSays) {
    const auto& selections = Record<ResIconSelectedStatusChangedEventArgs>();
    const std::int64_t wood = Bag::AddGeneralResToBag(Wood, 7, false);
    ResIconItem& icon = BagSlotOf(wood).Icon();

    icon.ClickType = ResIconClickType::Selectable;
    Game().Tap("Cell/m_icon");
    EXPECT_TRUE(icon.Selected());
    icon.SetOccupancy(true);
    Game().Tap("Cell/m_icon");
    EXPECT_TRUE(icon.Selected());
    EXPECT_EQ(selections.size(), 1u);

    icon.ClickType = ResIconClickType::BatchAccess;
    Game().Tap("Cell/m_icon");
    EXPECT_EQ(Bag::GetBagResCount(wood), 0);
    EXPECT_EQ(MyGameEntry::MyStoreHouse->GetGridResCount(0), 7);

    ResSlotItem& stored = Slot("StoreHouseSlot");
    stored.SetRes(wood, 0);
    stored.Icon().ClickType = ResIconClickType::BatchAccess;
    Game().Tap("Cell/m_icon");
    EXPECT_EQ(Bag::GetBagResCount(wood), 7);

    UIFormId asked{};
    Listener watcher;
    watcher.Subscribe<ReadyOpenUIFormEventArgs>([&](const ReadyOpenUIFormEventArgs& e) {
        asked = e.UIForm;
        MyGameEntry::UI->CloseUIForm(e.UIFormSeralId.value());
    });
    BagSlotOf(wood);
    Game().Tap("Cell/m_icon");
    EXPECT_EQ(asked, UIFormId::GeneralResInfoUIForm);
}

TEST_F(ResSlotTest, ALockedCellOffersTheGridThatWasTapped) {
    MyGameEntry::MyGameManager->IgnoreAds = true;
    BecomeGameMaster();
    const auto& requests = Record<RequestDeblockBagGridEventArgs>();
    const int locked = Config().BagGridOriginDeblockedCapacity;
    ResSlotItem& slot = Slot("BagSlot");

    slot.SetRes(0, locked - 1);
    Game().Tap("Cell");
    Game().Wait(0.1f);
    EXPECT_FALSE(Game().Find("MessageUIForm"));

    slot.SetRes(0, locked);
    Game().Tap("Cell");
    Game().Until("MessageUIForm");
    slot.SetRes(0, 1);
    Game().Tap("m_btnWatchAd");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].GridNumber, locked);
    EXPECT_FALSE(Bag::GridLockStatus(locked));
}

}  // namespace
}  // namespace orv
