// The rules that need the whole game: a hero and a partner on screen, the guide's gifts, the town's forms.
#include "battle/PartnerBaseEntity.h"
#include "data/EntityExtension.h"
#include "events/BagEvents.h"
#include "events/EquipmentEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/SideJobEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "shell/GuideComponent.h"
#include "state/Bag.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "state/Partners.h"
#include "state/Potions.h"
#include "state/Rules.h"
#include "state/Writable.h"
#include "support/MainScreenTest.h"

namespace orv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Helmet = 100000001, HpPotion = 10000001, MpPotion = 20000001, DriedFish = 40000001;

class InWorld : public MainScreenTest {
protected:
    // The base sets the game up first. The subscription comes after it, so tips shown during that
    // setup are not in the list.
    void SetUp() override {
        MainScreenTest::SetUp();
        m_listener.Subscribe<RequestShowTipEventArgs>(
            [this](const RequestShowTipEventArgs& e) { m_tips.push_back(e.TipContent); });
    }

    // Handing the tips over also empties the list, so each check sees only what was shown since
    // the one before.
    std::vector<std::string> TakeTips() { return std::exchange(m_tips, {}); }
    static int Held(int row) { return Bag::GetBagResCountByDataRowID(row); }
    static void Use(int row) { Fire<RequestUseConsumableByFunctionSlotEventArgs>(row); }
    static void Drink(int row) { Fire<RequestDrinkingPotionByFunctionSlotEventArgs>(row); }
    static std::int64_t AddHelmet() { return Bag::AddEquipmentToBag(Helmet, 0, 0, 0, 0); }

    // The cached ID alone does not prove that the partner is there, as it can be set before its
    // entity has arrived. Both are asked for.
    static bool IsPartnerOut() {
        const std::optional<int> id = State().CachedPartnerEntityID();
        return id && EntityExtension::GetGameEntity(*id);
    }
    // The entity appears some time after the request, so the call waits for it before it returns.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    std::int64_t CallPartner() {
        Fire<RequestCallPartnerEventArgs>(State().SelectPartnerResID());
        EXPECT_TRUE(Game().WaitFor(IsPartnerOut));
        return State().SelectPartnerResID();
    }
    // Goes through the main menu as a player would. The waits let the old scene close and give a
    // partner that comes along by itself the time to appear.
    void LeaveAndEnterAs(HeroProfessionType profession) {
        Fire<RequestBackMainEventArgs>();
        Game().Wait(5);
        StartGame(Game(), profession);
        Game().Wait(2);
    }

private:
    // Members are destroyed in reverse order, so the listener, whose callback writes here, goes
    // before the list does.
    std::vector<std::string> m_tips;
    Listener m_listener;
};

TEST_F(InWorld, OnePartnerIsOutUntilItIsCalledBackAndTakesItsBuffAlong) {
    // The serial number is read before the fox is added, because it is the ID that the next new
    // resource gets.
    const std::int64_t cat = State().SelectPartnerResID(), fox = Registry().MyResData().ResSerialID;
    Fire<RequestAddHeroPartnerEventArgs>(20014);
    // A buff of 1 adds the whole base once more, so MaxHp doubles exactly while the cat is out.
    // The row belongs to the shared table, hence the const_cast.
    const_cast<DRPartnerBaseProperties&>(rules::RowOf(*Partners::GetPartnerData(cat)))
        .BuffSet[PartnerBuffType::HpBuff] = 1;
    const int maxHp = HeroValues::MaxHp();
    const auto& returns = Record<CallBackPartnerSuccessEventArgs>();

    CallPartner();
    EXPECT_EQ(HeroValues::MaxHp(), 2 * maxHp);
    // While the cat is out, neither calling the fox nor calling back the fox, which is not out,
    // may do anything. The two requests leave one tip between them.
    Fire<RequestCallPartnerEventArgs>(fox);
    Fire<RequestCallBackPartnerEventArgs>(fox);
    EXPECT_THAT(TakeTips(), ElementsAre(Localize("WaitingSpawn")));
    EXPECT_EQ(State().ActivePartnerResID(), cat);

    Fire<RequestCallBackPartnerEventArgs>(cat);
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_EQ(returns[0].ResID, cat);
    // Both the active partner and the cached entity must be cleared. If either stayed, the call of
    // the fox below could be refused as one still waiting to spawn.
    EXPECT_FALSE(Partners::HasActivePartner() || State().CachedPartnerEntityID());
    EXPECT_EQ(HeroValues::MaxHp(), maxHp);

    Fire<RequestCallPartnerEventArgs>(fox);
    EXPECT_TRUE(Game().WaitFor(IsPartnerOut));
    EXPECT_EQ(State().ActivePartnerResID(), fox);
    EXPECT_THAT(TakeTips(), IsEmpty());
}

// Which partner is out is remembered for each hero. The Master comes without the Soldier's cat,
// and the Soldier finds it out again with no call from the player.
TEST_F(InWorld, ThePartnerReturnsWithItsOwnHeroUnlessItHasStarved) {
    const std::int64_t cat = CallPartner();
    LeaveAndEnterAs(HeroProfessionType::Master);
    EXPECT_FALSE(Partners::HasActivePartner() || IsPartnerOut());

    LeaveAndEnterAs(HeroProfessionType::Soldier);
    EXPECT_TRUE(IsPartnerOut());
    EXPECT_EQ(State().ActivePartnerResID(), cat);
    EXPECT_THAT(TakeTips(), testing::Not(testing::Contains(Localize("WaitingSpawn"))));

    // The record is looked up while the Soldier is current and changed while the Master is, so the
    // cat is found starved only at the moment the Soldier comes back. It must then stay in and say
    // why.
    PartnerData& saved = *Write().GetPartnerData(cat);
    LeaveAndEnterAs(HeroProfessionType::Master);
    saved.SatietyValue = 0;
    LeaveAndEnterAs(HeroProfessionType::Soldier);
    EXPECT_FALSE(Partners::HasActivePartner() || IsPartnerOut());
    EXPECT_THAT(TakeTips(), testing::Contains(Localize("SatietyNotEnough")));
}

// Drink serves hero and partner alike, so a dead hero must stop the two potions but not the fish.
// Five requests are made and three tips come of them, in the order given.
TEST_F(InWorld, ADeadHeroNeitherDrinksNorDressesButStillFeedsThePartner) {
    PartnerData& cat = *Write().GetPartnerData(CallPartner());
    const std::int64_t helmet = AddHelmet();
    for (const int row : {HpPotion, MpPotion, DriedFish}) Bag::AddPotionToBag(row, 1);
    Write().DeathStopAutoBattleStatus() = true;
    Fire<RequestDamageHeroEventArgs>(nullptr, -1, 100000000);
    ASSERT_TRUE(State().IsHeroDead());

    // The satiety is set low so that the fish has room to work and its effect can be seen.
    cat.SatietyValue = 1;
    for (const int row : {HpPotion, MpPotion, DriedFish}) Drink(row);
    Fire<RequestFeedHeroHpPotionEventArgs>();
    Fire<RequestEquipEquipmentEventArgs>(helmet);
    EXPECT_THAT(TakeTips(), ElementsAre(Localize("NotHasEffectiveObject"), Localize("NotHasEffectiveObject"),
                                        Localize("The hero is dead")));
    EXPECT_EQ(State().Hp(), 0);
    // Only the fish has been used up. Both potions and the helmet are still in the bag.
    EXPECT_THAT((std::array{Held(HpPotion), Held(MpPotion), Held(DriedFish), Held(Helmet)}), ElementsAre(1, 1, 0, 1));
    // A refused potion must not start the cooldown either, or the drink right after the revival
    // below would fail.
    EXPECT_TRUE(Potions::PotionCDTimeIsReadyByDataRowId(HpPotion));
    EXPECT_GT(cat.SatietyValue, 1);

    Game().Tap(Game().Until("m_btnBackGroundConfirm"));
    ASSERT_TRUE(Game().WaitFor([] { return !State().IsHeroDead(); }));
    Drink(HpPotion);
    EXPECT_EQ(Held(HpPotion), 0);
    EXPECT_TRUE(IsPartnerOut());
    EXPECT_THAT(TakeTips(), IsEmpty());
}

// Each pack is tried twice, first with a full bag and then with room. The full bag must refuse the
// whole pack rather than give the part that fits.
TEST_F(InWorld, AGiftPackIsSpentOnlyWhenAllOfItFits) {
    const auto& uses = Record<UseConsumableSuccessEventArgs>();
    for (const NewPlayerGiftDataSet& pack : MyGameEntry::MyGuide->AllGiftSet.GiftSet) {
        SCOPED_TRACE(pack.GiftID);
        // What the pack before gave would otherwise be counted among this one's gifts.
        for (auto& [id, grid] : Write().Bag()) grid.Clear();
        Bag::AddGeneralResToBag(pack.GiftID, 2, false);
        while (Bag::HasBagEmptyGrid()) AddHelmet();
        Use(pack.GiftID);
        EXPECT_THAT(TakeTips(), ElementsAre(Localize(rules::NoRoomTip)));
        EXPECT_EQ(Held(pack.GiftID), 2);

        Bag::ConsumeResDataByDataRowID(Helmet, Held(Helmet));
        // Gold is set to 0 so that a gift of gold can be compared with the whole purse, just as
        // the other gifts are compared with what is held.
        Write().CurrentHeroGold() = 0;
        Use(pack.GiftID);
        Game().Wait(3);
        EXPECT_EQ(Held(pack.GiftID), 1);
        for (const NewPlayerGiftData& gift : pack.AllGiftsSet)
            EXPECT_EQ(gift.Reward == RewardType::Gold ? State().CurrentHeroGold() : Held(gift.DataRowID), gift.Count);
    }
    // The refused uses must not be announced, so the count is one success for each of the four
    // packs.
    EXPECT_EQ(uses.size(), 4u);
}

// The second use comes before the form has had time to appear, and the third when it is surely
// open. All three together may cost a single token.
TEST_F(InWorld, ATownTokenIsNotSpentOnAFormThatIsOpenOrOpening) {
    for (const auto& [token, form] : {std::pair{KnownRows::StoreHouseDataRowID, "StoreHouseUIForm"},
                                      {KnownRows::SoulHealerDataRowID, "SoulHealerUIForm"},
                                      {KnownRows::GroceriesDataRowID, "GroceriesUIForm"},
                                      {KnownRows::SmithyDataRowID, "SmithyUIForm"}}) {
        const int held = Held(token);
        Use(token);
        Use(token);
        Game().Until(form);
        Game().Wait(1);
        Use(token);
        EXPECT_EQ(Held(token), held - 1) << form;
    }
}

}  // namespace
}  // namespace orv
