// The fighters' animations are checked with the fighters, in battle/ContentTest.cpp.
#include "battle/BattleData.h"
#include "data/AssetUtility.h"
#include "data/HeroSkillDataComponent.h"
#include "data/ShippedContent.h"
#include "data/UIFormId.h"
#include "data/UISoundID.h"
#include "engine/Assets.h"
#include "engine/Require.h"
#include "engine/Sprite.h"
#include "framework/DataTableComponent.h"

namespace orv {
namespace {

using ShippedAssets = ShippedContent;

template <class Row>
const Row* RowOf(auto id) {
    // The id may be an enumerator or a number; the cast lets both serve as a row id.
    return DataTableComponent::Instance().GetDataRow<Row>(static_cast<int>(id));
}

void ExpectFile(const std::string& asset) { EXPECT_TRUE(Assets::Locate(asset)) << asset << " is missing"; }

// Loading is the check: an exception becomes a test failure that carries the sprite's name.
void ExpectSprite(const std::string& fullName) { EXPECT_NO_THROW(Sprite::Load(fullName)) << fullName; }

void ExpectClips(const std::string& atlas, std::initializer_list<std::string> clips) {
    for (const std::string& clip : clips) EXPECT_TRUE(Atlas::Load(atlas)->Clips.contains(clip)) << atlas << "#" << clip;
}

TEST_F(ShippedAssets, EveryTemplateBuilds) { BuildEveryTemplate(); }

TEST_F(ShippedAssets, EveryFormAndSceneHasItsRow) {
    for (const UIFormId form : Members<UIFormId>()) {
        if (form == UIFormId::DialogForm) continue;
        const DRUIForm& row = Require(RowOf<DRUIForm>(form));
        // BuildEveryTemplate makes the template's path from AssetName, and this ties that name to
        // the enumerator.
        EXPECT_EQ(row.AssetName, EnumName(form));
        EXPECT_THAT(row.UIGroupName, testing::AnyOf("Main", "Middle", "Popup", "Tip"));
    }
    // Tips stack, and each gold form pays its own reward.
    for (const UIFormId form : {UIFormId::TipUIForm, UIFormId::SuperTipUIForm, UIFormId::RewardGoldUIForm}) {
        EXPECT_TRUE(Require(RowOf<DRUIForm>(form)).AllowMultiInstance) << EnumName(form);
    }
    for (const int scene : Ids(1, 3)) EXPECT_TRUE(RowOf<DRScene>(scene)) << scene;
}

TEST_F(ShippedAssets, EverySoundAndNamedFileExists) {
    for (const UISoundID sound : Members<UISoundID>()) {
        ExpectFile(AssetUtility::GetUISoundAsset(Require(RowOf<DRUISound>(sound)).AssetName));
    }

    constexpr int StoryMusic = 3, BossMusic = 4;
    // These two ids are added by hand; the others come from the map and scene rows. A repeated id
    // is merely checked twice.
    std::vector<int> music{StoryMusic, BossMusic};
    for (const auto& [number, map] : Tables().AllMapSet) music.push_back(map->MusicID);
    // Scene 3 is left out because its music id must be 0, as checked below.
    for (const int scene : {1, 2}) music.push_back(Require(RowOf<DRScene>(scene)).BackgroundMusicId);
    for (const int id : music) ExpectFile(AssetUtility::GetMusicAsset(Require(RowOf<DRMusic>(id)).AssetName));
    EXPECT_EQ(Require(RowOf<DRScene>(3)).BackgroundMusicId, 0) << "in the world the map chooses";

    for (const std::string& literal : AllLiterals()) {
        // A dot marks a file rather than a folder, and a brace marks a pattern to be filled in at
        // run time. A literal like Assets/GameMain/UI/{0}.xml is therefore passed over.
        const bool isFileName = literal.find('.') != literal.npos && literal.find('{') == literal.npos;
        if (literal.starts_with("Assets/GameMain/") && isFileName) ExpectFile(literal);
    }
}

TEST_F(ShippedAssets, EveryIconIsDrawn) {
    const auto& t = Tables();
    for (const auto& [id, row] : t.EquipmentSet) ExpectSprite("Equipment/" + row->IconName);
    for (const auto& [id, row] : t.AllPotion) ExpectSprite("Potion/" + row->IconName);
    for (const auto& [id, row] : t.AllInlayGems) ExpectSprite("Gem/" + row->IconName);
    for (const auto& [id, row] : t.AllStrengthGems) ExpectSprite("Gem/" + row->IconName);
    for (const auto& [id, row] : t.AllGeneralRes) ExpectSprite("GeneralRes/" + row->IconName);
    // Partner icons are named by the row's key, not by an IconName as in the loops above.
    for (const auto& [id, row] : t.AllPartnerBasePropertiesSet) ExpectSprite(Format("PartnerIcon/Partner_{0}", id));

    const auto& skills = HeroSkillDataComponent::Instance();
    // Both skill sets need icons, while the animation test asks for clips of the active skills
    // alone.
    for (const auto* set : {&skills.ActiveSkillInfoSet(), &skills.UnActiveSkillInfoSet()}) {
        for (const auto& [id, skill] : *set) ExpectSprite(Format("Skill/Hero_Skill_{0}", id));
    }
    for (const auto scroll : Members<PropertiesScrollType>()) ExpectSprite(Format("Scroll/Scroll_{0}", scroll));
    for (const auto perk : Members<SoulSacrificeType>()) ExpectSprite(Format("Perk/Perk_{0}", perk));
    for (const auto status : Members<ObjectBuffType>()) ExpectSprite(Format("ObjectBuff/ObjectBuff_{0}", status));
    for (const int timeBuff : {1, 2, 3, 4, 5, 6, 8}) ExpectSprite(Format("ObjectBuff/ObjectBuff_{0}", timeBuff));

    for (const SourceCall& call : CallsOf("Sprite::Load")) {
        // Taking the literals out of the whole first argument covers both branches of a
        // conditional. A name joined from parts would be looked up by its bare prefix and fail, so
        // names made at run time need a pattern with a brace.
        for (const std::string& name : LiteralsIn(call.Arguments[0])) {
            if (name.find('{') == name.npos) ExpectSprite(name);
        }
    }
}

TEST_F(ShippedAssets, TheAnimationsThatTheMapAndTheSideJobsPlayExist) {
    ExpectClips("MapCommon", {"Open", "Close"});
    ExpectClips("PaoPao", {"Idle", "Run"});
    for (const auto& [id, fish] : Tables().AllFishConfigSet) {
        ExpectClips(Format("Fish_{0}", id), {"Idle", "Swimning", "Death"});
    }
    for (const auto& [id, skill] : HeroSkillDataComponent::Instance().ActiveSkillInfoSet()) {
        // One atlas holds the effects, with the skill's id as the clip name.
        ExpectClips("SkillEffect", {ToText(id)});
    }

    ExpectClips("Event_50001", {"Roll"});
    for (const int cat : Ids(20001, 20006)) {
        // The clips of this event carry a cat's id, so for 20001 they are Idle_20001 and
        // Sleep_20001. That is why 6 is not in the list of plain Idle clips below.
        ExpectClips("Event_50006", {Format("Idle_{0}", cat), Format("Sleep_{0}", cat)});
    }
    ExpectClips("Event_50009", {"Death"});
    ExpectClips("Event_50012", {"Open"});
    ExpectClips("Event_50014", {"Enable"});
    ExpectClips("Event_50024", {"Open"});
    ExpectClips("Event_50031", {"Enable"});
    // The numbers are offsets from 50000, so 8 stands for the atlas Event_50008. An event named
    // above appears here again if it needs an Idle clip too.
    for (const int event : {8, 9, 10, 11, 12, 14, 15, 16, 19, 22, 23, 24, 25, 29, 31, 32, 33, 34, 35}) {
        ExpectClips(Format("Event_{0}", 50000 + event), {"Idle"});
    }
}

}  // namespace
}  // namespace orv
