// The enumerations that tables, events and saves share.
//
// Members count from 0 in the order written. Saves store the numbers, while tables and dictionary keys use the
// names: add new members at the end and rename none.
#pragma once

#include <boost/describe/enum.hpp>

namespace orv {

BOOST_DEFINE_ENUM_CLASS(CampType, Null, Player, Partner, NPC, Enemy, RandomEvent);
/// Who may drink a potion.
BOOST_DEFINE_ENUM_CLASS(ObjectType, Null, Hero, Partner, Enemy, NPC);
BOOST_DEFINE_ENUM_CLASS(HeroProfessionType, Null, Soldier, Master, Assassin);
BOOST_DEFINE_ENUM_CLASS(ObjectAttributeType, Null, Hp, HpRecover, Mp, MpRecover, Attack, Defend, HitRatio, DodgeRatio,
                        CriticalRatio, GoodEvil, Satiety);
BOOST_DEFINE_ENUM_CLASS(HeroAttributePointType, Null, Strength, Health, Wisdom, Agility, Spirit);
/// The perks that souls are invested in.
BOOST_DEFINE_ENUM_CLASS(SoulSacrificeType, Null, Rescue, ReflectDamage, DerateDamage, SuckBlood, Fury, SelfHealing,
                        Demented, HolyLight, Miser, Grace, Absorb, FireSupport);
BOOST_DEFINE_ENUM_CLASS(PropertiesScrollType, Null, HpScroll, MpScroll, ViolentScroll, GuardScroll, MaxHitScroll,
                        MaxDodgeScroll, SavageScroll, HolyHpScroll, HolyMpScroll);
/// AdvancePercent multiplies the attribute by 1 + value; Cumulation adds the value.
BOOST_DEFINE_ENUM_CLASS(PropertiesScrollEffectType, Null, AdvancePercent, Cumulation);
/// What a slot of the quick bar holds.
BOOST_DEFINE_ENUM_CLASS(FunctionSlotType, Null, Skill, Potion, Consumable);
BOOST_DEFINE_ENUM_CLASS(PartnerTalentType, Null, Attack, AttackSpeed, Hit, Critical, Growth);
BOOST_DEFINE_ENUM_CLASS(PartnerBuffType, Null, PartnerGoldBuff, HpBuff, HpRecoverBuff, MpBuff, MpRecoverBuff,
                        AttackBuff, DefendBuff, HitRatioBuff, DodgeRatioBuff, CriticalRatioBuff);

BOOST_DEFINE_ENUM_CLASS(CurrencyType, Gold);
BOOST_DEFINE_ENUM_CLASS(ResType, Null, Equipment, Gem, Potion, GeneralRes);
BOOST_DEFINE_ENUM_CLASS(GemType, Null, InlayGem, StrengthGem);
BOOST_DEFINE_ENUM_CLASS(ResFunctionType, Null, GeneralRes, Makeable, Consumable, SpecialRes);
BOOST_DEFINE_ENUM_CLASS(SpecialResType, Null, InnateFruit);
BOOST_DEFINE_ENUM_CLASS(EquipmentMaterialType, PlateArmour, ClothArmor, LeatherArmor);
BOOST_DEFINE_ENUM_CLASS(EquipPartType, Hat, Armor, Shoulder, Arm, Feet, Ring, NeckLace, Talisman, MainWeapon,
                        Assistant);
BOOST_DEFINE_ENUM_CLASS(EquipmentType, Null, Helmet, Armor, Shoulder, Arm, Feet, Melee, Sword, Dagger, Shield, Staff,
                        Ring, NeckLace, Talisman, AngelEye);
BOOST_DEFINE_ENUM_CLASS(RewardType, Null, Gold, Equipment, InlayGem, StrengthGem, Potion, GeneralRes);

BOOST_DEFINE_ENUM_CLASS(MapType, Null, StrongholdMap, MysticalMap, RandomMap);
BOOST_DEFINE_ENUM_CLASS(MapNodeType, Null, Stronghold, Enemy, RandomEvent, Dealer);
/// The hero may leave a node once it is Finished.
BOOST_DEFINE_ENUM_CLASS(MapStatusType, Null, Finished, Stop);
BOOST_DEFINE_ENUM_CLASS(TaskRequirementType, Null, KillEnemyCount, UseTurnTableCount, ClaimOnlineRewardCount,
                        UseWorkShopCount, OpenShopTimeBoxCount, OpenShopPartBoxCount, SmithyUseMergeCount,
                        SmithyUseInlayCount, SmithyUseStrengthenCount, SmithyUseAddSlotCount, SmithyUseWashCount,
                        SmithyUseUpgradeCount, SellEquipmentCount, UpgradePartnerStarLevel, FinishMap,
                        AttainDifficultyLevel);
/// Null to GeneralRes have the values of RewardType.
BOOST_DEFINE_ENUM_CLASS(TaskRewardType, Null, Gold, Equipment, InlayGem, StrengthGem, Potion, GeneralRes, Partner,
                        Samsara);
BOOST_DEFINE_ENUM_CLASS(StatisticsType, Null, AddUpEnterGame, AddUpGetGold, MaxGold, MaxDifficultyLevel, AddUpKillEnemy,
                        AddUpDeath, AddUpRunMap, AddUpGetScroll, AddUpGetSoul, AddUpRandomEvent, AddUpMysticalMap,
                        AddUpGetEquipment, AddUpGetGem, AddUpGetPotion, AddUpGetGeneralRes, AddUpConsumePower,
                        AddUpSignIn, AddUpTurnTable, AddUpOpenBox, AddUpMergeEquipment, AddUpInlayEquipment,
                        AddUpStrengthenEquipment, AddUpAddSlotEquipment, AddUpClaimOnlineReward, AddUpFinishedTaskMain,
                        AddUpFinishedTaskDaily, AddUpWatchAds);
/// What can be upgraded on the exploring pet.
BOOST_DEFINE_ENUM_CLASS(PaoPaoPropertiesType, Null, ExplorationStamina, ExplorationGold, ExplorationRes);
BOOST_DEFINE_ENUM_CLASS(ExplorationStatusType, Idle, DoingExploration, WaitClaimReward);

/// A tab of the main form: its index plus 1.
BOOST_DEFINE_ENUM_CLASS(ChildWindowType, Null, Log, Bag, Task, Partner, WorkShop, Bywork, Shop);
/// The category, and so the colour, of a line in the message log.
BOOST_DEFINE_ENUM_CLASS(SystemMessageType, Null, World, Geographical, Player, Partner, Enemy, NPC, Gold, Equipment,
                        Potion, Gem, GeneralRes, RandomEvent, Warn);
BOOST_DEFINE_ENUM_CLASS(MailStatus, Null, Readed, Confirmed);
BOOST_DEFINE_ENUM_CLASS(SecondAdStatus, Null, Loaded, LoadFailed, ShowClick, ShowStart, ShowComplete, ShowFailed);
BOOST_DEFINE_ENUM_CLASS(UpdateHotFixStatus, Null, Success, Failure);

}  // namespace orv
