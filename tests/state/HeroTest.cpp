// The hero's values, equipment, potions, skills and perks.
#include "battle/LevelTable.h"
#include "data/HeroSkillDataComponent.h"
#include "data/SoulSacrificeComponent.h"
#include "framework/DataNodeComponent.h"
#include "state/Bag.h"
#include "state/Equipment.h"
#include "state/FunctionSlots.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "state/Partners.h"
#include "state/Skills.h"
#include "state/Souls.h"
#include "state/StateTest.h"
#include "state/TimeBuffs.h"
#include "state/Writable.h"

namespace orv {
namespace {

using Attribute = ObjectAttributeType;
using Perk = SoulSacrificeType;
using testing::HasSubstr;
using testing::Not;

// Tests build on StateTest and change the tables and the saved state in place. Most of them first
// fix the base value or table row they depend on, so that the expected sums hold whatever the
// game's own tables say.
class Hero : public StateTest {
protected:
    // The row is edited where it stands, so the next value asked of HeroValues already counts the
    // change.
    static DRHeroBaseProperties& Base() { return Edit(&State().CurrentHeroProperties()); }
    // The souls must be set before the lookup, because the row returned is the one that the perk's
    // present total reaches. With 1000 souls that is meant to be the top level, and a test then
    // writes the effect it needs into it. A second call with the same perk gives the same row
    // again.
    static SoulSacrificeBase& MaxOut(Perk perk) {
        Write().CurrentHeroData().MySoulSacrifice.SoulSacrificeSet[perk] = 1000;
        return Edit(Souls::GetCurrentSoulSacrifice(perk));
    }
    static void Drink(int potionRow) { Fire<RequestDrinkingPotionByFunctionSlotEventArgs>(potionRow); }
    // One item is put in the bag before the request, so a count of 1 afterwards means that the use
    // was refused and 0 that it was spent. Calling this twice after a refusal would leave two.
    static void Use(int row) {
        Bag::AddGeneralResToBag(row, 1, false);
        Fire<RequestUseConsumableByFunctionSlotEventArgs>(row);
    }
};

// Each part of a piece is cut to a whole number by itself before the parts are added. The bare
// helmet's 10.9 therefore gives 10, and the hit ratio 0.12345 keeps three decimals, 0.123.
TEST_F(Hero, APieceAddsItsFixedRolledAndInlaidValues) {
    Base().Hp = 1000;
    Base().AttributeValueSet = {{HeroAttributePointType::Strength, {{Attribute::Hp, 2}}}};
    // The gem gives 5 points of Strength, and each is worth 2 Hp by the set above, so the inlaid
    // part is 10.
    Edit(Tables().GetInlayGemDataRow(Ruby)).AttributePointValue = 5;
    Edit(Tables().GetEquipment(Helmet)).AttributeSet = {{Attribute::Hp, 10.9f}, {Attribute::HitRatio, 0.12345f}};
    // The ratio is what a quality adds to the plain value: quality 0 leaves it as it is, and
    // quality 1 adds the value once more, which doubles it.
    EditConfig().EquipmentQualityLevelEffectRatioSet = {0, 1};
    EditConfig().EquipmentStrengthenLevelEffectRatio = 2;
    Edit(Tables().GetEquipmentStar(1)).StarPropertiesRatioSet[1][Attribute::Hp] = 1.5f;
    ResEquipmentData& piece = AddPiece();
    Fire<RequestEquipEquipmentEventArgs>(piece.ResID);
    EXPECT_EQ(HeroValues::MaxHp(), 1010);
    EXPECT_EQ(HeroValues::HitRatio(), Base().HitRatio + 0.123f);

    // The assignment keeps ResID, so the piece stays the one worn. Its fixed part is 10.9 × 2 for
    // quality × 4 for two strengthenings × 1.5 for the star = 130.8, cut to 130. The rolled 7 ×
    // 1.5 = 10.5 gives 10, and the gem gives 10. Adding first and cutting last would give 151
    // instead of 150.
    piece = {piece.ResID, Helmet, 1, 2, {{Attribute::Hp, 7}}, 0, {Ruby, 0}, 1, 1};
    EXPECT_EQ(HeroValues::MaxHp(), 1000 + 130 + 10 + 10);
}

// The steps write the saved fields and pieces directly and send no event, so whatever HeroValues
// keeps from one question to the next has to notice each of these changes by itself.
TEST_F(Hero, TheWornValuesFollowEveryChangeOfTheFieldsAndTheirPieces) {
    Base().Hp = 1000;
    Edit(Tables().GetEquipment(Helmet)).AttributeSet = {{Attribute::Hp, 10}};
    Edit(Tables().GetEquipment(Armour)).AttributeSet = {{Attribute::Hp, 200}};
    EditConfig().EquipmentQualityLevelEffectRatioSet = {0, 0};
    EditConfig().EquipmentStrengthenLevelEffectRatio = 2;
    ResEquipmentData &helmet = AddPiece(), &armour = AddPiece(Armour);
    auto& fields = Write().CurrentHeroData().EquipFieldData;
    // The hero may start with something on, and that would count in every sum below.
    fields.clear();
    // Each step builds on the ones before it, so their order matters. The number beside a step is
    // the whole of MaxHp: base 1000, plus 10 for the helmet and 200 for the armour while some
    // field names them.
    const std::vector<std::pair<std::function<void()>, int>> steps = {
        {[&] { fields[EquipPartType::Hat] = helmet.ResID; }, 1010},
        {[&] { fields[EquipPartType::Ring] = helmet.ResID; }, 1010},  // one piece in two fields counts once
        {[&] { fields[EquipPartType::Ring] = armour.ResID; }, 1210},
        {[&] { fields[EquipPartType::Hat] = armour.ResID + 1000; }, 1200},  // a piece that is not there
        {[&] { fields[EquipPartType::Hat] = helmet.ResID; }, 1210},
        {[&] { armour.StrengthenLevel = 1; }, 1410},
        {[&] {
             // The armour has just gone from 200 to 400 with its first strengthening, which made
             // 1410. The rolled 5 on the unstrengthened helmet is added as it is, and leaves again
             // with the helmet in the last step: 1415 - 15 = 1400.
             helmet.RandomAttribute = {{Attribute::Hp, 5}};
         },
         1415},
        {[&] { fields.erase(fields.find(EquipPartType::Hat)); }, 1400},
    };
    // The step's index is in the message because all steps share one expectation, and a failure
    // would not otherwise tell which change was missed.
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step].first();
        EXPECT_EQ(HeroValues::MaxHp(), steps[step].second) << "step " << step;
    }
}

// While a Reading lives, values may be asked for repeatedly and must agree with those asked for
// without one. Once the last Reading has ended, a change to a piece must show at the next
// question.
TEST_F(Hero, ReadingsAtOnceGiveTheSameValuesAndTheirEndLetsChangesBeSeen) {
    Base().Hp = 1000;
    Edit(Tables().GetEquipment(Helmet)).AttributeSet = {{Attribute::Hp, 10}, {Attribute::HitRatio, 0.5f}};
    EditConfig().EquipmentQualityLevelEffectRatioSet = {0, 0};
    EditConfig().EquipmentStrengthenLevelEffectRatio = 2;
    ResEquipmentData& piece = AddPiece();
    Fire<RequestEquipEquipmentEventArgs>(piece.ResID);
    const float hitRatio = HeroValues::HitRatio();
    {
        const HeroValues::Reading outer;
        EXPECT_EQ(HeroValues::MaxHp(), 1010);
        {
            // A Reading may be opened inside another. The end of the inner one must not disturb
            // the outer, which is why MaxHp is asked for once more after this block.
            const HeroValues::Reading inner;
            EXPECT_EQ(HeroValues::HitRatio(), hitRatio);
            EXPECT_EQ(HeroValues::MaxHp(), 1010);
        }
        EXPECT_EQ(HeroValues::MaxHp(), 1010);
    }
    // No Reading is open here, so the strengthening must show at once: the helmet's 10 doubles to
    // 20.
    piece.StrengthenLevel = 1;
    EXPECT_EQ(HeroValues::MaxHp(), 1020);
    {
        // The piece changes after this Reading opens but before any value is asked of it, and the
        // change still counts: 10 doubled twice is 40. A Reading that kept the values of an
        // earlier one would give 1020.
        const HeroValues::Reading again;
        piece.StrengthenLevel = 2;
        EXPECT_EQ(HeroValues::MaxHp(), 1040);
    }
}

// The parts do not all work on the same number. Scrolls come first, while the partner's and the
// passive skill's percentages are taken of the base value, and the time buff is added flat.
TEST_F(Hero, ScrollsPartnerBuffsPassivesAndPerksCombine) {
    Base().Hp = 1001;
    Base().Defend = 200;
    // A Cumulation scroll gives 100 at first, then 30 less each time but never under 50: 100, 70,
    // 50, 50. An AdvancePercent scroll multiplies, with 1, 0.5, 0 and 0 for the four uses: 200 × 2
    // × 1.5 = 600, the 200 * 3 below.
    Edit(Tables().GetScrollConfig(PropertiesScrollType::HpScroll)).ConfigDataSet = {
        {Attribute::Hp, PropertiesScrollEffectType::Cumulation, 100, 30, 50},
        {Attribute::Defend, PropertiesScrollEffectType::AdvancePercent, 1, 0.5f, 0}};
    // The hero has to be at full Hp under the new base before the scrolls are used, or the claim
    // that a full hero stays full would not be tested.
    HeroValues::ResetHeroProperties();
    for (int scroll = 0; scroll < 4; ++scroll) Fire<RequestSelectScrollEventArgs>(PropertiesScrollType::HpScroll);
    EXPECT_EQ(State().Hp(), 1001 + 100 + 70 + 50 + 50) << "a full hero stays full";

    // The selected partner is made the active one directly in the state, with no entity and no
    // call, since its buff counts only while it is active.
    Write().ActivePartnerResID() = Write().SelectPartnerResID();
    Edit(&RowOf(*Partners::GetSelectedPartnerData())).BuffSet = {{PartnerBuffType::HpBuff, 0.15f}};
    TimeBuffs::AddHeroTimeBuff({1, {.HpValueBuff = 579, .DefendValueBuff = 7}, 10});
    // 1001 + 270 from the scrolls = 1271. The partner adds 15% of the base 1001, which is 150.15
    // cut to 150, and the time buff 579: 2000 in all. Taking the 15% of 1271 would give 190
    // instead.
    EXPECT_EQ(HeroValues::MaxHp(), 2000);

    Edit(Skills::GetCurrentSkillInfo(SkillIDs::WarGodForce)).AdvanceDefendPercent = 0.25f;
    MaxOut(Perk::HolyLight).HpPercentThresholdValue = 0.5f;
    MaxOut(Perk::HolyLight).DefendAdvancePercent = 1;
    // Half of the 2000 is 1000. At 1001 HolyLight still sleeps, and at exactly 1000 it works, so
    // the threshold itself belongs to the low side.
    Write().Hp() = 1001;
    EXPECT_EQ(HeroValues::DefendValue(), 200 * 3 + 7 + 50);
    Write().Hp() = 1000;
    // HolyLight doubles the 600 that the scrolls made, but neither the 7 of the time buff nor the
    // passive's 50, which is 25% of the base 200. Clearing the skills then takes away just that
    // 50.
    EXPECT_EQ(HeroValues::DefendValue(), 200 * 3 * 2 + 7 + 50);
    Fire<RequestHeroClearAllSkillEventArgs>();
    EXPECT_EQ(HeroValues::DefendValue(), 200 * 3 * 2 + 7);
}

// Putting a piece on changes the maximum, and the current Hp moves with it in proportion: 500 of
// 1000 becomes 600 of 1200. The swap for an equal piece leaves 600, and neither step may announce
// a change of Hp, which listeners could take for healing or damage.
TEST_F(Hero, EquippingSwapsAndKeepsTheHpFraction) {
    Base().Hp = 1000;
    Edit(Tables().GetEquipment(Helmet)).AttributeSet = {{Attribute::Hp, 200}};
    Write().Hp() = 500;
    const std::int64_t first = AddPiece().ResID, second = AddPiece().ResID;
    Heard<HeroHpChangedEventArgs> hpChanges;
    Fire<RequestEquipEquipmentEventArgs>(first);
    Fire<RequestEquipEquipmentEventArgs>(second);
    EXPECT_EQ(State().Hp(), 600);
    EXPECT_THAT(hpChanges.Records, IsEmpty());
    // The piece that was taken off goes back into the bag, into the first grid.
    EXPECT_EQ(Bag::GetBagGridResID(0), first);

    Fire<RequestEquipEquipmentEventArgs>(AddPiece(ClothHat).ResID);
    ExpectTip("EquipmentMaterial does not match");
    // With no free grid the hat has nowhere to go, so the request must be refused before the field
    // is emptied. Otherwise the piece would be in neither place.
    FillBag();
    Fire<RequestTakeDownEquipmentEventArgs>(second);
    ExpectTip(NoRoomTip);
    EXPECT_EQ(Equipment::GetHeroPositionEquipment(EquipPartType::Hat), second);
}

// The first switch must bring the other profession's own table row. The second asks for one whose
// IsDeblock is false, and the current profession has to stay as it was.
TEST_F(Hero, AnotherProfessionBringsItsOwnBaseValues) {
    Fire<RequestSetCurrentHeroProfessionEventArgs>(HeroProfessionType::Master);
    EXPECT_EQ(HeroValues::MaxMp(), Tables().GetHeroBaseProperties(HeroProfessionType::Master)->Mp);
    Write().GetHeroData(HeroProfessionType::Assassin)->IsDeblock = false;
    Fire<RequestSetCurrentHeroProfessionEventArgs>(HeroProfessionType::Assassin);
    EXPECT_EQ(State().CurrentHeroProfession(), HeroProfessionType::Master);
}

// Hp potions share one cooldown, and together they may restore only so much on a map. The base of
// 10000 keeps the hero's own maximum from limiting anything here.
TEST_F(Hero, HealingSharesAChannelAndTheMapsAllowance) {
    Base().Hp = 10000;
    Edit(Tables().GetPotion(LargerHpPotion)).AttributeEffectValue = 450;
    EditConfig().OriginAllowDrinkHpPotionMaxValue[0][0] = 500;
    Write().Hp() = 1;
    Bag::AddPotionToBag(LargerHpPotion, 1);
    Bag::AddPotionToBag(SmallHpPotion, 5);
    const float cooldown = Tables().GetPotion(SmallHpPotion)->CDTime + 0.1f;

    Fire<RequestFeedHeroHpPotionEventArgs>();
    EXPECT_EQ(State().Hp(), 451) << "the strongest first";
    // Only the large potion has been drunk, yet the small one must wait too.
    Drink(SmallHpPotion);
    ExpectTip("CDTime did not arrive");
    Wait(cooldown);
    Drink(SmallHpPotion);
    // The map allows 500 and the large potion used 450, so the small one restores just the 50 that
    // remain: 451 + 50 = 501. The next request finds nothing left and is refused.
    EXPECT_EQ(State().Hp(), 501);
    Wait(cooldown);
    Fire<RequestFeedHeroHpPotionEventArgs>();
    ExpectTip("The upper limit of drinking has been reached");
    // One of the five small potions worked. The two requests that were refused, for the cooldown
    // and for the limit, cost nothing.
    EXPECT_EQ(Held(SmallHpPotion), 4);
}

// The two drinks follow each other with no wait between them. Both must count, so a cooldown of 0
// has to be ready in the very moment it starts.
TEST_F(Hero, APotionWithoutCooldownIsAlwaysReady) {
    Reload([] { Edit(Tables().GetPotion(MpPotion)).CDTime = 0; });
    Write().Mp() = 0;
    Bag::AddPotionToBag(MpPotion, 2);
    Drink(MpPotion);
    Drink(MpPotion);
    EXPECT_EQ(State().Mp(), 2 * Tables().GetPotion(MpPotion)->AttributeEffectValue);
}

TEST_F(Hero, ASkillIsLearnedUpgradedAndFiredFromItsSlot) {
    constexpr int book = 10061, skill = SkillIDs::MagicWind;
    Use(book);
    // This is a copy, taken at level 1. The upgrade below changes what GetCurrentSkillInfo
    // answers, but the price and the cooldown used here stay those of the first level.
    const SkillInfo first = Require(Skills::GetCurrentSkillInfo(skill));
    Gold() = first.UpgradePrice;
    // The gold is there but the first book was spent on learning, so the upgrade is refused and
    // the gold kept. Using the next book on a known skill is refused as well, which leaves that
    // book for the upgrade that succeeds.
    Fire<RequestUpgradeHeroSkillEventArgs>(skill);
    Use(book);
    const std::string name = Localize(Tables().GetGeneralResDataRow(book)->NameLanguageKey);
    EXPECT_THAT(TakeTips(),
                ElementsAre(Localize("StudySkillSuccess", name), Localize("UpgradeSkillNeedSkillBook", 1, name),
                            Localize("IsStudyedSkill", name)));
    Fire<RequestUpgradeHeroSkillEventArgs>(skill);
    EXPECT_EQ(Skills::GetHeroSkillLevel(skill), 2);
    // Adding the two counts shows in one check that the upgrade took both its gold and its book.
    EXPECT_EQ(Gold() + Held(book), 0);

    // A skill sits in one slot at a time. Putting it in slot 2 empties slot 1.
    for (const int slot : {1, 2}) Fire<RequestAddFunctionSlotDataEventArgs>(slot, FunctionSlotType::Skill, skill);
    EXPECT_EQ(FunctionSlots::GetFunctionSlotData(1)->FunctionType, FunctionSlotType::Null);
    Heard<RequestEnableHeroSkillEventArgs> casts;
    const auto tap = [] { Fire<RequestEnableHeroFunctionSlotEventArgs>(2); };
    tap();
    EXPECT_THAT(casts.Records, IsEmpty()) << "the map panel is not shown";
    MyGameEntry::DataNode->SetData(Constant::DataNodeKey::BattleMapUIPanelStatus, true);
    tap();
    EXPECT_EQ(casts.Records.size(), 1u);
    // A tap only asks for the cast, and nothing in this test carries it out, so the cooldown has
    // to be started by hand as a real cast would.
    Fire<RequestStartSkillCDTimeEventArgs>(skill);
    tap();
    ExpectTip("CDTimeHasNotArrived");
    // The skill is at level 2 by now, and waiting for level 1's cooldown must be enough. The mana
    // is emptied next, so that the following tap has lack of mana as its one reason to fail.
    Wait(first.CDTime);
    Write().Mp() = 0;
    tap();
    ExpectTip("MpValueNotEnoughTip");
    EXPECT_FALSE(Skills::StartSkillCDTime(SkillIDs::WarGodForce));
}

TEST_F(Hero, ConsumablesAreKeptWhenTheyCannotAct) {
    Use(10044);
    ExpectTip("NotHasEffectiveObject");
    // Set only after the first refusal, so that the two refusals have different causes. The
    // smithy's token below must work even in auto battle.
    Write().AutoBattleStatus() = true;
    Use(10029);
    ExpectTip("CurrentAutoBattleNotEnable");
    Use(KnownRows::SmithyDataRowID);
    EXPECT_EQ(Held(10044) + Held(10029), 2);
    EXPECT_EQ(Held(KnownRows::SmithyDataRowID), 0);
    EXPECT_EQ(Opened<SmithyUIFormData>().size(), 1u);

    // Nothing here keeps the gift packs, so nobody answers for one.
    const Heard<UseConsumableSuccessEventArgs> used;
    // With no answer at all the pack must be kept and no success announced. Only a true passed to
    // ResultCallBack lets it be spent.
    Use(10057);
    EXPECT_EQ(Held(10057), 1);
    EXPECT_THAT(used.Records, IsEmpty());
    Listener guide;
    guide.Subscribe<RequestOpenGiftPackEventArgs>(
        [](const RequestOpenGiftPackEventArgs& e) { e.ResultCallBack(true); });
    // The event is fired directly because Use would add a second pack, and the count would then
    // end at 1 instead of 0.
    Fire<RequestUseConsumableByFunctionSlotEventArgs>(10057);
    EXPECT_EQ(Held(10057), 0) << "a pack that was given is spent";
}

// An offer is taken whole or refused whole. The first takes 7 + 4 + 1 = 12 souls and leaves 3. The
// second asks for 4, so it changes nothing, and a single success is recorded.
TEST_F(Hero, OnlySurplusSoulsAreInvested) {
    Fire<RequestAddSoulEventArgs>();
    Heard<AddSoulSacrificeDataSuccessEventArgs> successes;
    using Offer = OrderedMap<Perk, int>;
    Fire<RequestAddSoulSacrificeDataEventArgs>(Offer{{Perk::Miser, 7}, {Perk::Fury, 4}, {Perk::Grace, 1}});
    Fire<RequestAddSoulSacrificeDataEventArgs>(Offer{{Perk::Fury, 4}});
    EXPECT_EQ(Souls::GetSurplusSoulCount(), 3);
    EXPECT_EQ(successes.Records.size(), 1u);

    Fire<RequestAddSoulEventArgs>();
    Fire<RequestSetAutoSoulSacrificeStatusEventArgs>(Perk::ReflectDamage, false);
    Fire<RequestSetAutoSoulSacrificePriorityEventArgs>(Perk::SuckBlood, true);
    auto& perks = MyGameEntry::MySoulSacrifice->AllSoulSacrificeSet;
    // The last entry's NeedSoul is the most that a perk can use. Lowering it to 10 brings that
    // limit within reach, and the automatic investment has to stop there and leave the other souls
    // to other perks.
    perks[Perk::Rescue].back().NeedSoul = 10;
    Souls::AutoSoulSacrifice();
    EXPECT_EQ(Souls::GetSoulSacrificeCount(Perk::Rescue), 10);
    EXPECT_EQ(Souls::GetSoulSacrificeCount(Perk::SuckBlood), 3);
}

// NeedSoul is a total counted from zero, not the step from the level before, and reaching it
// exactly is enough: 29 souls are still level 1 and 30 are level 2. Beyond the last entry the
// level stays at the last.
TEST_F(Hero, APerksLevelFollowsItsTotalOfSouls) {
    SoulSacrificeComponent& perks = *MyGameEntry::MySoulSacrifice;
    perks.AllSoulSacrificeSet[Perk::Miser] = {
        {.NeedSoul = 10, .GetGoldAdvancePower = 1.25f}, {.NeedSoul = 30}, {.NeedSoul = 60}};
    for (const auto& [souls, level] : {std::pair{9, 0}, {10, 1}, {29, 1}, {30, 2}, {1000, 3}})
        EXPECT_EQ(perks.GetSoulSacrificeLevel(Perk::Miser, souls), level);
    // At level 0 there is no entry to describe yet, so the text shows what the first level would
    // give: a power of 1.25 reads as 25%.
    EXPECT_THAT(perks.GetSoulSacrificeDescription(Perk::Miser, 0), HasSubstr("25%"));
    // As a float, 1.05 lies slightly below its written value, so (1.05 - 1) × 100 comes out just
    // under 5. The text must round it, since cutting would show 4.
    perks.AllSoulSacrificeSet[Perk::Miser][0].GetGoldAdvancePower = 1.05f;
    EXPECT_EQ(perks.GetSoulSacrificeDescription(Perk::Miser, 1), Localize("MiserDescription", 5));
}

TEST_F(Hero, EverySkillAndPerkIsDescribedInRoundNumbers) {
    const HeroSkillDataComponent& skills = *MyGameEntry::MyHeroSkill;
    // The pattern matches what a player should not see: an empty text, a brace left from an
    // unfilled placeholder, four or more decimals, and a bare 0%. Texts such as 10% and 0.0% pass,
    // because a digit or a point stands before the last zero.
    const auto expectReadable = [](const std::string& text) {
        EXPECT_THAT(text, Not(testing::ContainsRegex(R"(^$|\{|\.[0-9]{4}|[^0-9.]0%)")));
    };
    EXPECT_EQ(Count(skills.ActiveSkillInfoSet()) + Count(skills.UnActiveSkillInfoSet()), 20);
    for (const auto* set : {&skills.ActiveSkillInfoSet(), &skills.UnActiveSkillInfoSet()}) {
        for (const auto& [id, skill] : *set) {
            for (const SkillInfo& level : skill.SkillLevelDataSet) {
                expectReadable(skills.GetSkillDescription(id, level.Level));
                // Each level names the book it consumes, and a book without a row could never be
                // held, so that level could not be reached.
                EXPECT_TRUE(Tables().GetGeneralResDataRow(level.ConsumeSkillBookID));
            }
        }
    }
    const SoulSacrificeComponent& perks = *MyGameEntry::MySoulSacrifice;
    EXPECT_EQ(Count(perks.AllSoulSacrificeSet), 12);
    for (const auto& [perk, levels] : perks.AllSoulSacrificeSet) {
        for (const SoulSacrificeBase& level : levels)
            expectReadable(perks.GetSoulSacrificeDescription(perk, level.Level));
    }
}

// One number stands for all levels, a signed second number is added at each level, and one after *
// multiplies at each level. Otherwise there must be exactly one number per level, which is why "1
// 2" is refused for three levels with an empty result.
TEST(LevelCurve, ExpandsItsFormsAndRefusesOthers) {
    EXPECT_THAT(ExpandLevelCurve("2", 3), ElementsAre(2, 2, 2));
    EXPECT_THAT(ExpandLevelCurve("6 -0.5", 3), ElementsAre(6, 5.5, 5));
    EXPECT_THAT(ExpandLevelCurve("2 *3", 3), ElementsAre(2, 6, 18));
    EXPECT_THAT(ExpandLevelCurve("1 4 5", 3), ElementsAre(1, 4, 5));
    for (const char* bad : {"", "1 2", "1 +", "x"}) EXPECT_THAT(ExpandLevelCurve(bad, 3), IsEmpty()) << bad;
    // An attribute name that the level type does not know, here CDTim, must throw. If it were
    // skipped, a slip in the table would silently leave the field at its default.
    EXPECT_THROW(ReadLevelTable<SkillInfo>(ParseXml(R"(<Active MaxLevel="2"><Levels CDTim="1"/></Active>)", "test")),
                 Error);
}

}  // namespace
}  // namespace orv
