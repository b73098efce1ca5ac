/*
 * Taps the commands of the game master's panel and checks the state each one changes. GMPanelTest
 * starts the game as an editor and opens the panel, while PlayerTest uses the plain window setup
 * to show that the same buttons then do nothing. Checks read live game data after each tap, so
 * commands run earlier in a test affect later ones.
 */
#include "WindowTest.h"
#include "engine/controls/InputField.h"
#include "framework/DebuggerComponent.h"
#include "state/Equipment.h"
#include "state/HeroValues.h"
#include "state/Partners.h"
#include "state/Potions.h"
#include "state/ResComponent.h"
#include "state/Skills.h"
#include "state/Souls.h"
#include "state/Writable.h"

namespace orv {
namespace {

class GMPanelTest : public WindowTest {
protected:
    void SetUp() override {
        // The flag is set ahead of the base SetUp so that the game is already launched as an
        // editor's run.
        m_options.Launch.Editor = true;
        WindowTest::SetUp();
        Tap("m_btnGM");
    }

    // The command is the end of the button's name: "AddGold" taps m_goGMPanel/m_btnAddGold.
    void Run(std::string_view command) { Tap(Format("m_goGMPanel/m_btn{0}", command)); }
};

TEST_F(GMPanelTest, EachPairOfCommandsRaisesAndLowersItsValue) {
    // This is a reference to the equipped weapon's own data, so the getters below see each change
    // without looking it up again.
    const ResEquipmentData& weapon =
        *MyGameEntry::MyRes->GetEquipmentData(Equipment::GetHeroPositionEquipment(EquipPartType::MainWeapon));
    const struct {
        const char *Raise, *Lower;
        std::function<std::int64_t()> Value;
    } pairs[] = {
        {"AddGold", "ClearGold", Gold},
        {"AddSoul", "ClearSoul", [] { return Souls::CurrentHeroSoul(); }},
        {"AddGoodEvil", "ClearGoodEvil", [] { return State().GoodEvil(); }},
        {"LearnSkill", "ClearSkill", [] { return Count(Skills::GetHeroAllActiveSkillIDSet()); }},
        {"StrengthenAdd", "StrengthenMinus", [&] { return weapon.StrengthenLevel; }},
        {"QualityAdd", "QualityMinus", [&] { return weapon.QualityLevel; }},
        {"StarAdd", "StarMinus", [&] { return weapon.StarCount; }},
        {"PropertiesAdd", "PropertiesMinus", [&] { return weapon.PropertiesLevel(); }},
        {"SlotAdd", "SlotMinus", [&] { return weapon.SlotCount(); }},
        {"Debug", "Debug", [] { return MyGameEntry::Debugger->ActiveWindow(); }},
    };
    // The Debug row uses one button for both directions. Starting from a closed window, the first
    // tap gives 1 and the second 0; starting from an open one would reverse them.
    MyGameEntry::Debugger->SetActiveWindow(false);
    for (const auto& pair : pairs) {
        const std::int64_t before = pair.Value();
        Run(pair.Raise);
        const std::int64_t raised = pair.Value();
        Run(pair.Lower);
        // Only the direction is compared, so the size of a command's step can change without
        // breaking the test.
        EXPECT_GT(raised, before) << pair.Raise;
        EXPECT_LT(pair.Value(), raised) << pair.Lower;
    }

    // The last slot command above was SlotMinus, so a slot is added to make sure that there is one
    // for the gems.
    Run("SlotAdd");
    for (int kind = 1; kind <= 5; ++kind) {
        Run(Format("Inlay_{0}", kind));
        // Kind 3, for example, must give 3000005. Slot 0 is read every time, so each gem has to
        // replace the one before.
        EXPECT_EQ(At(weapon.InlayAttribute, 0), kind * 1000000 + 5);
    }
}

TEST_F(GMPanelTest, ResetsTheRunAndMaxesThePartner) {
    // Scrolls, drinks and a partner are set up first, so that each command has something to change
    // and the checks cannot pass on a fresh run's values.
    Write().CurrentHeroData().ScrollData.ScrollDataSet.push_back({PropertiesScrollType::HpScroll});
    Potions::SetBattleMapHpPotionDrinkCount(50);
    ShowTab("Partner");
    Tap("PartnerWindow/m_btnCall");
    for (const char* command : {"ClearScroll", "ResetHpPotionData", "PartnerMaxLevel"}) Run(command);
    EXPECT_EQ(HeroValues::GetScrollCount(PropertiesScrollType::HpScroll), 0);
    EXPECT_EQ(State().MapDrinkHpPotionCached(), 0);
    EXPECT_GT(Partners::GetSelectedPartnerData()->StarLevel, 0);
}

TEST_F(GMPanelTest, OpensTheTownAndTravels) {
    // Each name is both the command and the start of the form's name: Smithy opens SmithyUIForm.
    for (const char* place : {"StoreHouse", "SoulHealer", "Groceries", "Smithy"}) {
        Run(place);
        Tap(Format("{0}UIForm/m_btnClose", place));
    }
    Game().Wait(3);
    Run("GoHome_7");
    EXPECT_TRUE(Game().WaitFor([] { return State().CurrentMapNumber() == 7; }));
    Run("CloseGM");
    EXPECT_FALSE(Shows("m_goGMPanel"));
}

TEST_F(GMPanelTest, TheGameSpeedIsClampedOrLeftAlone) {
    const struct {
        const char *Typed, *Shown;
        float Speed;
    } cases[] = {{"0", "0.01", 0.01f}, {"250", "100", 100}, {"2", "2", 2}, {"abc", "", 2}, {"NaN", "", 2}};
    for (const auto& edit : cases) {
        Enter("m_inputGameSpeed", edit.Typed);
        EXPECT_EQ(Game().Require("m_inputGameSpeed").Require<InputField>().GetText(), edit.Shown);
        EXPECT_EQ(Time::Speed(), edit.Speed);
    }
}

using PlayerTest = WindowTest;

TEST_F(PlayerTest, TheGameMastersPanelIgnoresAnOrdinaryPlayer) {
    // The panel is made visible by hand, so the buttons can be tapped without being an editor.
    Game().Require("HeroInfoWindow").FindDescendant("m_goGMPanel")->SetActive(true);
    const auto gold = Gold();
    Tap("m_btnAddGold");
    Enter("m_inputGameSpeed", "5");
    Tap("m_btnCloseGM");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Time::Speed(), 1);
    // The close button is ignored as well, so the panel is still there.
    EXPECT_TRUE(Shows("m_goGMPanel"));
}

}  // namespace
}  // namespace orv
