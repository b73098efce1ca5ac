/*
 * Gives each form a fixed number and makes the names available to code at run time through
 * Boost.Describe. The enum and the list below it are kept by hand and have to change together. The
 * enum is written out, not made with BOOST_DEFINE_ENUM_CLASS, because that macro takes no values
 * of its own for the names.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace orv {

/// Names every form. The value is the id of its row in the UIForm table; the name is that of its template and class.
enum class UIFormId : std::uint8_t {
    // Zero, so a value-initialised UIFormId names no form.
    Null = 0,
    // The values are written out because they are table ids: a form added or moved here must not
    // renumber the others.
    DialogForm = 1,
    MessageUIForm = 2,
    TipUIForm = 3,
    SuperTipUIForm = 4,
    LoginUIForm = 5,
    SelectHeroUIForm = 6,
    MainUIForm = 7,
    StoreHouseUIForm = 8,
    SoulHealerUIForm = 9,
    ScrollFavourUIForm = 10,
    SoulSacrificeUIForm = 11,
    GroceriesUIForm = 12,
    SmithyUIForm = 13,
    MergeEquipmentUIForm = 14,
    InlayEquipmentUIForm = 15,
    StrengthenEquipmentUIForm = 16,
    AddSlotEquipmentUIForm = 17,
    WashEquipmentUIForm = 18,
    ForgeEquipmentUIForm = 19,
    RecastEquipmentUIForm = 20,
    DealerUIForm = 21,
    SettingUIForm = 22,
    SetCountUIForm = 23,
    FunctionSlotUIForm = 24,
    EquipmentInfoUIForm = 25,
    GemInfoUIForm = 26,
    PotionInfoUIForm = 27,
    GeneralResInfoUIForm = 28,
    EquipmentPreviewUIForm = 29,
    GemPreviewUIForm = 30,
    PotionPreviewUIForm = 31,
    GeneralResPreviewUIForm = 32,
    MailBoxUIForm = 33,
    SignInUIForm = 34,
    TurnTableUIForm = 35,
    HeroSkillUIForm = 36,
    AutoBattleSettingUIForm = 37,
    RandomEventCommonUIForm = 38,
    AutoSellUIForm = 39,
    UpgradeShopUIForm = 40,
    OffLineRewardUIForm = 41,
    RewardGoldUIForm = 42,
    HeroBattlePropUIForm = 43,
    RewardResourceUIForm = 44,
    SelectEquipmentUIForm = 45,
    // The highest id so far. The underlying type holds ids up to 255.
    OnlineRewardUIForm = 46,
};
// A name listed here that is no enumerator fails to compile, but an enumerator left out goes
// unnoticed: the form still has its number, while code that goes through the described names does
// not find it.
BOOST_DESCRIBE_ENUM(UIFormId, Null, DialogForm, MessageUIForm, TipUIForm, SuperTipUIForm, LoginUIForm, SelectHeroUIForm,
                    MainUIForm, StoreHouseUIForm, SoulHealerUIForm, ScrollFavourUIForm, SoulSacrificeUIForm,
                    GroceriesUIForm, SmithyUIForm, MergeEquipmentUIForm, InlayEquipmentUIForm,
                    StrengthenEquipmentUIForm, AddSlotEquipmentUIForm, WashEquipmentUIForm, ForgeEquipmentUIForm,
                    RecastEquipmentUIForm, DealerUIForm, SettingUIForm, SetCountUIForm, FunctionSlotUIForm,
                    EquipmentInfoUIForm, GemInfoUIForm, PotionInfoUIForm, GeneralResInfoUIForm, EquipmentPreviewUIForm,
                    GemPreviewUIForm, PotionPreviewUIForm, GeneralResPreviewUIForm, MailBoxUIForm, SignInUIForm,
                    TurnTableUIForm, HeroSkillUIForm, AutoBattleSettingUIForm, RandomEventCommonUIForm, AutoSellUIForm,
                    UpgradeShopUIForm, OffLineRewardUIForm, RewardGoldUIForm, HeroBattlePropUIForm,
                    RewardResourceUIForm, SelectEquipmentUIForm, OnlineRewardUIForm)

}  // namespace orv
