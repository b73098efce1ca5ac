// Every form opens and closes in both languages: nothing is logged as an error, no word is missing, and every text
// that shows lies inside its box.
#include <gmock/gmock.h>

#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "driver/Covering.h"
#include "driver/StartGame.h"
#include "engine/Stage.h"
#include "engine/controls/Text.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "framework/LocalizationComponent.h"
#include "framework/Localize.h"
#include "framework/UIComponent.h"
#include "presentation/ItemView.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/Writable.h"
#include "support/GameTest.h"

namespace orv {
namespace {

constexpr int Ruby = 1000001, Hammer = 10078, HatRow = 100000001;

/// How a player reaches a form from the stronghold.
struct Way {
    UIFormId Form;
    std::function<void(Driver&)> Reach;
    /// What the name of the button that closes it starts with; empty when it goes by itself.
    std::string_view Close = "m_btnClose";
};

using Nodes = std::vector<std::string_view>;

/// Waits for each node's form to load, brings the node into view, and taps it.
void TapEach(Driver& game, const Nodes& nodes) {
    for (const std::string_view node : nodes) {
        game.ScrollTo(game.Until(node, 3));
        game.Step();
        game.Tap(node);
    }
}

auto Taps(Nodes nodes) {
    return [nodes](Driver& game) { TapEach(game, nodes); };
}

/// The townsfolk are told apart by the names over their heads.
void TapTownsman(Driver& game, int npc) {
    const std::string name = Localize(Format("NPC_{0}", npc));
    for (Node* button : game.FindAll("NPC/Canvas/Button")) {
        if (Trim(button->Parent()->Parent()->Child("Name").Require<Text>().PlainText()) == name)
            return game.Tap(*button);
    }
    Fail("Nobody in the town is called {0}.", name);
}

auto Townsman(int npc, Nodes then = {}) {
    return [npc, then](Driver& game) {
        TapTownsman(game, npc);
        TapEach(game, then);
    };
}

/// Puts something in the bag, and taps its cell.
auto BagCell(std::int64_t (*give)(), Nodes then = {}) {
    return [give, then](Driver& game) {
        TapEach(game, {"MainUIForm/m_btnBag", Format("BagWindow/m_allResSlots[{0}]", Bag::GetGridNumber(give()))});
        TapEach(game, then);
    };
}

std::int64_t Potion() { return Bag::AddPotionToBag(10000006, 5); }
std::int64_t Piece() { return Bag::AddEquipmentToBag(HatRow, 3, 5, 2, 0); }
std::int64_t Gem() { return Bag::AddGemToBag(GemType::InlayGem, Ruby, 3); }
std::int64_t Tool() { return Bag::AddGeneralResToBag(Hammer, 3, false); }

/// Makes the first potion that can be made, with what it takes put in the bag.
void Craft(Driver& game) {
    TapEach(game, {"MainUIForm/m_btnBag"});
    const auto made = std::ranges::find_if(
        Tables().AllMadeConfigSet, [](const auto& entry) { return entry.second->OutPutRes == ResType::Potion; });
    const DRMadeConfig& recipe = *made->second;
    for (const MadeNeedResInfo& need : recipe.AllNeedResInfoSet) {
        if (need.Res == ResType::Potion) Bag::AddPotionToBag(need.DataRowID, need.Count);
        if (need.Res == ResType::GeneralRes) Bag::AddGeneralResToBag(need.DataRowID, need.Count, false);
    }
    Economy::AddGoldValue(recipe.MadeConsumeGold, false);
    TapEach(game, {"MainUIForm/m_btnWorkShop", "WorkShopWindow/m_btnPotion", "m_btnMade[0]"});
}

const Way Ways[] = {
    {UIFormId::MessageUIForm, Taps({"HeroInfoWindow/m_btnPower"})},
    {UIFormId::TipUIForm, Taps({"m_mapUIPanel/m_btnDungeonDoor"}), ""},
    {UIFormId::SuperTipUIForm, Craft, ""},
    {UIFormId::StoreHouseUIForm, Townsman(30001)},
    {UIFormId::SoulHealerUIForm, Townsman(30002)},
    {UIFormId::ScrollFavourUIForm, Townsman(30002, {"SoulHealerUIForm/m_btnScrollFavour"})},
    {UIFormId::SoulSacrificeUIForm, Townsman(30002, {"SoulHealerUIForm/m_btnSoulSacrifice"})},
    {UIFormId::GroceriesUIForm, Townsman(30003)},
    {UIFormId::SmithyUIForm, Townsman(30004)},
    {UIFormId::MergeEquipmentUIForm, Townsman(30004, {"SmithyUIForm/m_btnMerge"})},
    {UIFormId::InlayEquipmentUIForm, Townsman(30004, {"SmithyUIForm/m_btnInlay"})},
    {UIFormId::StrengthenEquipmentUIForm, Townsman(30004, {"SmithyUIForm/m_btnStrengthen"})},
    {UIFormId::AddSlotEquipmentUIForm, Townsman(30004, {"SmithyUIForm/m_btnAddSlot"})},
    {UIFormId::WashEquipmentUIForm, Townsman(30004, {"SmithyUIForm/m_btnWash"})},
    {UIFormId::ForgeEquipmentUIForm, Townsman(30004, {"SmithyUIForm/m_btnForge"})},
    // Recasting waits for the first rebirth.
    {UIFormId::RecastEquipmentUIForm,
     [](Driver& game) {
         int& rebirths = Write().CurrentHeroData().SamsaraCount;
         rebirths = std::max(rebirths, 1);
         Townsman(30004, {"SmithyUIForm/m_btnRecast"})(game);
     }},
    // The travelling merchant stands on the road only now and then.
    {UIFormId::DealerUIForm, [](Driver&) { UIExtension::OpenUIForm(UIFormId::DealerUIForm, DealerUIFormData{}); }},
    {UIFormId::SettingUIForm, Taps({"MainUIForm/m_btnSetting"})},
    {UIFormId::SetCountUIForm,
     [](Driver& game) {
         TapTownsman(game, 30001);
         BagCell(Potion, {"PotionInfoUIForm/m_btnTakeIn"})(game);
     }},
    {UIFormId::FunctionSlotUIForm, BagCell(Potion, {"PotionInfoUIForm/m_btnFunctionSlot"})},
    {UIFormId::EquipmentInfoUIForm, BagCell(Piece)},
    {UIFormId::GemInfoUIForm, BagCell(Gem)},
    {UIFormId::PotionInfoUIForm, BagCell(Potion)},
    {UIFormId::GeneralResInfoUIForm, BagCell(Tool)},
    {UIFormId::EquipmentPreviewUIForm,
     Taps({"MainUIForm/m_btnWorkShop", "m_btnHolyEquipment", "m_madeResOutPutItem/m_btnSelect[0]"})},
    {UIFormId::GemPreviewUIForm, [](Driver&) { ItemView::Of(ResType::Gem, Ruby).OpenPreview(); }},
    {UIFormId::PotionPreviewUIForm, Townsman(30003, {"m_allPotionItems/m_txtName[0]"})},
    {UIFormId::GeneralResPreviewUIForm, Townsman(30003, {"m_freeClaimGeneralResSet/m_btnBackGround[0]"})},
    {UIFormId::MailBoxUIForm, Taps({"MainUIForm/m_btnMailBox"})},
    {UIFormId::SignInUIForm, Taps({"MainUIForm/m_btnSignIn"})},
    {UIFormId::TurnTableUIForm, Taps({"MainUIForm/m_btnBtnTurnTable"})},
    {UIFormId::HeroSkillUIForm, Taps({"HeroInfoWindow/m_btnSkill"})},
    {UIFormId::AutoBattleSettingUIForm, Taps({"HeroInfoWindow/m_btnAutoSetting"})},
    // A wayside event asks this; which one stands on the road is left to chance.
    {UIFormId::RandomEventCommonUIForm,
     [](Driver&) {
         UIExtension::OpenUIForm(UIFormId::RandomEventCommonUIForm,
                                 RandomEventCommonUIFormData{.Title = Localize("RandomEvent_1_Title"),
                                                             .Content = Localize("RandomEvent_1_Content", 3, 500, 1000),
                                                             .DOnAgreeCallBack = [](RandomEventCommonUIForm&) {},
                                                             .DOnRefuseCallBack = [](RandomEventCommonUIForm&) {}});
     },
     "m_btnRefuse"},
    {UIFormId::AutoSellUIForm, Taps({"MainUIForm/m_btnShop", "ShopWindow/m_btnAutoSell"})},
    {UIFormId::UpgradeShopUIForm, Taps({"MainUIForm/m_btnShop", "ShopWindow/m_btnUpgrade"})},
    {UIFormId::RewardGoldUIForm, Taps({"MainUIForm/m_btnSignIn", "SignInUIForm/m_btnClaim"}), ""},
    {UIFormId::HeroBattlePropUIForm, Taps({"MainUIForm/m_btnBattleProp"})},
    {UIFormId::RewardResourceUIForm, Craft},
    {UIFormId::SelectEquipmentUIForm, Townsman(30004, {"SmithyUIForm/m_btnInlay", "InlayEquipmentUIForm/m_btnAdd"})},
    {UIFormId::OnlineRewardUIForm, Taps({"MainUIForm/m_btnOnlineReward"})},
};

/// The highest numbers that the forms may have to show.
void MakeLegend() {
    const auto& tables = Tables();
    Fire<RequestSetSamsaraCountEventArgs>(tables.MaxSamsaraCount);
    Fire<RequestSetDifficultyLevelEventArgs>(tables.MaxDifficultyLevel);
    Fire<RequestHeroLearnAllSkillEventArgs>();
    Write().ShopLevel() = tables.MaxShopLevel;
    HeroData& hero = Write().CurrentHeroData();
    hero.Gold = 99'999'999'999'999;
    hero.GoodEvil = -99999;
    hero.CurrentChallengeTime = 999 * 3600;
    // Late pieces of each part, at the top quality, strength and properties.
    for (int i = 0; i < 30; ++i) Bag::AddEquipmentToBag(HatRow + 80 + i % 10, 6, 15, 6, 0);
    Bag::AddPotionToBag(10000006, 9999);
    Bag::AddGemToBag(GemType::InlayGem, Ruby, 9999);
    HeroValues::ResetHeroProperties();
}

/// In a language, with a new hero or a legend.
using Run = std::tuple<Language, bool>;

class EveryForm : public GameTest, public testing::WithParamInterface<Run> {
protected:
    /// Fails for each text of the form that leaves its box, and for each problem logged since the last look.
    void ExpectClean(std::string_view form) {
        Stage::Current().UpdateLayout();
        VisitVisible(Game().Require(form), [&](Node& node, int) {
            Text* text = node.Get<Text>();
            if (!text || text->GetText().empty()) return;
            EXPECT_FALSE(text->Overflows()) << node.Path() << " \"" << text->PlainText() << "\" leaves its box";
            EXPECT_FALSE(text->HasMissingGlyph()) << node.Path() << " \"" << text->PlainText() << "\" lacks a glyph";
        });
        EXPECT_THAT(Game().Problems(), testing::IsEmpty()) << form;
        Game().Logged().TakeErrors("");
        LocalizationComponent::MissingKeys().clear();
    }

    /// Shows a long tip, and fails for each text that a notice lies on or an opaque panel of one cuts.
    void ExpectNoticesClear() {
        ShowTipText("读完技能书·万剑诀，学会了新技能");
        Game().Step();
        Stage::Current().UpdateLayout();
        for (const Covering& covering : FindCoverings()) {
            for (const SeenText* seen : {&covering.above, &covering.below}) {
                const std::string& owner = seen->owner->Name();
                EXPECT_FALSE(owner.ends_with("TipUIForm") || owner == "RewardGoldUIForm") << covering.Describe();
            }
        }
    }

    /// Taps the first button of the form that the pointer reaches and whose name starts so.
    bool TapClose(Node& form, std::string_view button = "m_btnClose") {
        Node* close = nullptr;
        VisitVisible(form, [&](Node& node, int) {
            if (!close && node.Name().starts_with(button) && Game().CanTap(node)) close = &node;
        });
        if (close) Game().Tap(*close);
        return close;
    }

    /// Closes what the way there left open, newest first, as a player would.
    void CloseTheRest() {
        for (int tries = 0; tries < 5; ++tries) {
            auto forms = MyGameEntry::UI->GetAllLoadedUIForms();
            std::erase_if(forms, [](const auto& form) { return !form || form->GetNode().Name() == "MainUIForm"; });
            if (forms.empty()) return;
            if (!TapClose(forms.back()->GetNode())) MyGameEntry::UI->CloseUIForm(*forms.back());
            Game().Wait(0.5f);
        }
        ADD_FAILURE() << "Forms stay open.";
    }

    void OpenAndClose(const Way& way) {
        const std::string form(EnumName(way.Form));
        SCOPED_TRACE(form);
        way.Reach(Game());
        Game().Until(form, 3);
        Game().Wait(0.5f);
        ExpectClean(form);
        ExpectNoticesClear();
        if (!way.Close.empty()) {
            EXPECT_TRUE(TapClose(Game().Require(form), way.Close)) << form << " has no close button";
        }
        EXPECT_TRUE(Game().WaitFor([&] { return !Game().Find(form); }, 5)) << form << " stays open";
        CloseTheRest();
        ExpectClean("MainUIForm");
    }

    void SwitchLanguage(Language language) {
        Game().Tap("MainUIForm/m_btnSetting");
        const std::string option = Format("m_ddLanguage/Option{0}", language == Language::ChineseTraditional ? 1 : 0);
        TapEach(Game(), {"m_ddLanguage", option, "MessageUIForm/m_btnConfirm"});
    }
};

TEST_P(EveryForm, OpensAndClosesWithItsWordsInTheirBoxes) {
    const auto [language, isLegend] = GetParam();
    if (language != Language::ChineseSimplified) {
        StartGame(Game());
        SwitchLanguage(language);
    }
    GoToLogin(Game());
    ExpectClean("LoginUIForm");
    ExpectNoticesClear();
    GoToHeroSelection(Game());
    ExpectClean("SelectHeroUIForm");
    ExpectNoticesClear();
    EXPECT_FALSE(Game().Find("LoginUIForm"));
    StartGame(Game());
    ASSERT_EQ(MyGameEntry::Localization->GetLanguage(), language);
    EXPECT_FALSE(Game().Find("SelectHeroUIForm"));
    if (isLegend) MakeLegend();
    Game().Wait(2);
    ExpectClean("MainUIForm");

    for (const Way& way : Ways) OpenAndClose(way);
    // A long absence is paid for at the next launch.
    Quit();
    *m_options.Now += std::chrono::hours(3);
    OpenAndClose({UIFormId::OffLineRewardUIForm, [](Driver& game) { StartGame(game); }});

    Fire<RequestBackMainEventArgs>();
    Game().Until("LoginUIForm");
    EXPECT_FALSE(Game().Find("MainUIForm"));
}

INSTANTIATE_TEST_SUITE_P(, EveryForm,
                         testing::Combine(testing::Values(Language::ChineseSimplified, Language::ChineseTraditional),
                                          testing::Bool()),
                         [](const auto& run) {
                             return ToText(std::get<0>(run.param)) + (std::get<1>(run.param) ? "Legend" : "NewHero");
                         });

}  // namespace
}  // namespace orv
