// The settings, auto-battle, auto-sell, skill and scroll forms, and the screenshot key.
#include "WindowTest.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/UIFormId.h"
#include "engine/Device.h"
#include "engine/controls/InputField.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "events/ServiceEvents.h"
#include "events/WindowEvents.h"
#include "framework/LocalizationComponent.h"
#include "shell/procedures/ProcedureCheckVersion.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Skills.h"
#include "state/Writable.h"

namespace orv {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class SettingFormTest : public WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        // The record is static and outlives the game, so without the reset one test's gift codes
        // and community link would show up in the next.
        ProcedureCheckVersion::CurrentVersionInfo.reset();
    }
    void Open() {
        Tap("m_btnSetting");
        Game().Until("SettingUIForm");
    }
};

TEST_F(SettingFormTest, SwitchesAndVolumesTakeEffect) {
    Write().TotalGameTime() = 3725.2;
    Open();
    EXPECT_THAT(TextOf("m_txtGameTime"), EndsWith("：1:02:05"));

    // The pointers lead to the live settings, so each value can be read again after the tap.
    // Comparing with the value before makes the test independent of the defaults.
    const std::pair<const char*, const bool*> switches[] = {{"m_btnAutoUpload", &State().AutoUploadArchive()},
                                                            {"m_btnPartnerMessage", &State().PartnerMessageStatus()},
                                                            {"m_btnPartnerInfo", &State().PartnerInfoStatus()}};
    for (const auto& [button, value] : switches) {
        const bool before = *value;
        Tap(button);
        EXPECT_EQ(*value, !before) << button;
        // The button's last child is its "on" mark and must be active exactly when the setting is
        // true.
        EXPECT_EQ(Game().Require(button).Children().back()->IsActive(), *value) << button;
    }

    // 0.456 is shown as the rounded percentage 46, while the volume itself keeps the exact value.
    Game().Require("m_sliderMusic").Require<Slider>().SetValue(0.456f);
    // A tap lands in the middle of the slider, which sets about half volume; the check below
    // allows for a small deviation.
    Tap("m_sliderUISound");
    EXPECT_EQ(TextOf("m_txtMusicValue"), "46");
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume("Music"), 0.456f);
    EXPECT_NEAR(SoundExtension::GetVolume("UISound"), 0.5f, 0.01f);

    Tap("m_btnBackMain");
    Game().Until("LoginUIForm");
}

TEST_F(SettingFormTest, TheLanguageChangesOnlyWhenConfirmed) {
    Open();
    // Leaves the confirmation dialog open, so each caller decides how to answer it.
    const auto chooseTraditional = [&] {
        Tap("m_ddLanguage");
        Tap("m_ddLanguage/Option1");
        Game().Until("MessageUIForm");
    };
    chooseTraditional();
    Tap("MessageUIForm/m_btnCancel");
    // The dropdown had already been switched to the other option, so cancelling must also put its
    // label back.
    EXPECT_EQ(TextOf("m_ddLanguage"), "简体中文");

    chooseTraditional();
    Tap("MessageUIForm/m_btnConfirm");
    // Confirming leads back to the login form; the language is read only after that form has
    // appeared.
    Game().Until("LoginUIForm");
    EXPECT_EQ(MyGameEntry::Localization->GetLanguage(), Language::ChineseTraditional);
}

TEST_F(SettingFormTest, LogsInUploadsAndLogsOut) {
    Open();
    EXPECT_EQ(TextOf("SettingUIForm/m_txtUserName"), Localize("NotLogIn"));
    Tap("SettingUIForm/m_btnLogin");
    // The upload button appears once the login is through, so waiting for it also waits for the
    // login.
    Game().Until("m_btnUploadArcheve");

    // The listener has to exist before the tap, or it could miss the event. The upload takes time,
    // hence the wait for its record.
    Heard<UpLoadArchiveSuccessEventArgs> uploads;
    Tap("m_btnUploadArcheve");
    EXPECT_TRUE(Game().WaitFor([&] { return !uploads.Records.empty(); }));
    Tap("SettingUIForm/m_btnLogOut");
    Game().Until("SettingUIForm/m_btnLogin");
}

TEST_F(SettingFormTest, TheVersionRecordBringsGiftCodesAndOnlyAWebLink) {
    Open();
    EXPECT_FALSE(Shows("m_btnCommunity"));
    Tap("SettingUIForm/m_btnClose");

    // This reference stays tied to the static record, so the link can be changed below while the
    // form is open.
    auto& record = ProcedureCheckVersion::CurrentVersionInfo.emplace();
    record.EnableCDKey = true;
    record.CommunityURL = "https://example.org/players";
    // The form is opened afresh because the community button was hidden while there was no record.
    Open();
    Tap("m_btnCommunity");
    // Only a web link may be passed on to the device, so after this tap the last opened address is
    // still the earlier one.
    record.CommunityURL = "file:///etc/passwd";
    Tap("m_btnCommunity");
    EXPECT_EQ(Device::LastOpenedURL(), "https://example.org/players");

    Heard<RequestExcuteCDKeyEventArgs> codes;
    Enter("m_inputCDKey", "Dawn42");
    Tap("m_btnCDKeyConfirm");
    // Exactly one request must have been sent; stopping here also keeps the next line from reading
    // an empty list.
    ASSERT_EQ(codes.Records.size(), 1u);
    EXPECT_EQ(codes.Records[0].CDKey, "Dawn42");
}

using OptionFormsTest = WindowTest;

TEST_F(OptionFormsTest, AThresholdIsClampedOrPutBack) {
    const struct {
        const char *Typed, *Shown;
        float Stored;
    } cases[] = {{"abc", "70", 0.7f}, {"NaN", "70", 0.7f}, {"150", "100", 1}, {"-5", "0", 0}, {"60", "60", 0.6f}};
    Tap("m_btnAutoSetting");
    for (const auto& edit : cases) {
        Enter("m_inputHp", edit.Typed);
        EXPECT_EQ(Game().Require("m_inputHp").Require<InputField>().GetText(), edit.Shown);
        EXPECT_FLOAT_EQ(State().AutoDrinkHpPotionPercentThreshold(), edit.Stored);
    }
    // Two different values are used, so a field tied to the other's threshold would be noticed.
    Enter("m_inputMp", "11");
    Enter("m_inputSatiety", "22");
    EXPECT_FLOAT_EQ(State().AutoDrinkMpPotionPercentThreshold(), 0.11f);
    EXPECT_FLOAT_EQ(State().AutoFeedSatietyPercentThreshold(), 0.22f);
}

TEST_F(OptionFormsTest, AutoBattleSwitchesSkillsAndPerks) {
    // The skills are learnt in descending order, so finding 2001 in the first row below shows that
    // the list is sorted by id.
    for (const int skill : {2003, 2001}) Skills::StudySkill(skill);
    Tap("m_btnAutoSetting");
    // A reference to the live settings; the pointers in the table and the later checks depend on
    // it not being a copy.
    AutoBattleData& settings = Write().AutoData();
    const std::pair<const char*, bool*> switches[] = {
        {"m_btnHp", &settings.AutoDrinkHpPotionStatus},
        {"m_btnMp", &settings.AutoDrinkMpPotionStatus},
        {"m_btnSatiety", &settings.AutoFeedSatietyStatus},
        {"m_btnEnterStrongholdStatus", &settings.EnterStrongholdStopAutoBattle},
        {"m_btnDeathStopAutoBattleStatus", &settings.DeathStopAutoBattleStatus},
        {"m_btnRandomEventStopAutoBattleStatus", &settings.RandomEventStopAutoBattle}};
    for (const auto& [button, value] : switches) {
        const bool before = *value;
        Tap(button);
        EXPECT_EQ(*value, !before) << button;
        EXPECT_EQ(Game().Require(button).Children().back()->IsActive(), *value) << button;
    }

    // Scrolls halfway down the form to bring the skill rows to where they can be tapped.
    Game().Require("AutoBattleSettingUIForm/Settings").Require<ScrollView>().SetValue(0.5f);
    Tap("m_allSkillStatusSet[0]");
    // The set holds the skills left out of auto-battle, so switching a skill off adds its id.
    EXPECT_EQ(settings.SkillIgnoreSet, std::vector{2001});
    EXPECT_TRUE(Shows("m_allSkillStatusSet[0]/m_goDisable"));

    // This has to be a copy: the entries change places below, and a reference to index 1 would
    // then show the other perk.
    const AutoSoulSacrificeData second = settings.AllAutoSoulSacrificeDataSet[1];
    Tap("m_allSoulSacrificeSettingItemSet[1]/m_btnUp");
    // The perk has moved up to row 0, so its switch is now there. Its status must flip, which
    // shows that the row's button follows the new order.
    Tap("m_allSoulSacrificeSettingItemSet[0]/m_btnStatus");
    EXPECT_EQ(settings.AllAutoSoulSacrificeDataSet[0].SoulSacrifice, second.SoulSacrifice);
    EXPECT_EQ(settings.AllAutoSoulSacrificeDataSet[0].Status, !second.Status);
    Tap("m_allSoulSacrificeSettingItemSet[0]/m_btnDown");
    EXPECT_EQ(settings.AllAutoSoulSacrificeDataSet[1].SoulSacrifice, second.SoulSacrifice);
}

TEST_F(OptionFormsTest, AutoSellOffersEveryQualityAndGrade) {
    UIExtension::OpenUIForm(UIFormId::AutoSellUIForm);
    Tap("AutoSellUIForm/m_btnAutoSell");
    Tap("m_btnShowSellInfo");
    Tap("m_allQualityItems[6]/m_btnSelect");
    Tap("m_allGradeItems[8]/m_btnSelect");
    EXPECT_TRUE(State().ShopAutoSellStatus());
    EXPECT_FALSE(State().ShopShowSellInfo());
    // Qualities count from 0 but grades from 1, so row 6 is quality 6 while row 8 is grade 9.
    EXPECT_TRUE(State().IsAutoSellQualityLevel(6) && State().IsAutoSellGradeLevel(9));
    EXPECT_EQ(TextOf("m_allGradeItems[8]"), "9 " + Localize("Grade"));
    EXPECT_EQ(CountOf("AutoSellUIForm/m_goOn"), 2);
}

TEST_F(OptionFormsTest, SkillsAreListedByIdAndUpgraded) {
    for (const int skill : {2003, 2001}) Skills::StudySkill(skill);
    // Provides the material and the gold for the upgrade, which could otherwise be refused.
    Bag::AddGeneralResToBag(10061, 20, false);
    Economy::AddGoldValue(100'000'000, false);
    Tap("m_btnSkill");
    Tap("m_btnActiveSkill");
    EXPECT_THAT(TextOf("m_allSkillSet[0]/m_txtDescription"), StartsWith("十字斩Lv.1："));
    Tap("m_allSkillSet[0]/m_btnUpgrade");
    EXPECT_THAT(TextOf("m_allSkillSet[0]/m_txtDescription"), StartsWith("十字斩Lv.2："));

    Tap("HeroSkillUIForm/m_btnClose");
    Tap("m_btnSkill");
    Game().Until("HeroSkillUIForm");
    // Opening the form a second time must still list the two skills once each, not add two more
    // rows.
    EXPECT_EQ(CountOf("m_allSkillSet"), 2);
    Tap("m_allSkillSet[1]/m_btnSetFunctionSlot");
    Game().Until("FunctionSlotUIForm");
}

TEST_F(OptionFormsTest, OnlyHeldScrollsAreListed) {
    Tap("m_btnBattleProp");
    Game().Until("m_txtEmptyBattlePropTip");
    // Two scrolls of one kind must share a single row, shown with "x2".
    Write().CurrentHeroData().ScrollData.ScrollDataSet.assign(2, {PropertiesScrollType::GuardScroll});
    // Writing to the data directly tells no one, so the open form needs this event to rebuild its
    // list.
    Fire<ScrollChangedEventArgs>();
    EXPECT_EQ(CountOf("m_allScrollPropItemSet"), 1);
    EXPECT_EQ(TextOf("m_allScrollPropItemSet"), "守护卷轴x2");
    EXPECT_FALSE(Shows("m_txtEmptyBattlePropTip"));
}

TEST_F(OptionFormsTest, TheScreenshotKeyWritesTheNextPictureExceptWhileTyping) {
    // Pictures are numbered in sequence: two presses write 1.png and 2.png.
    Press(Key::J);
    Press(Key::J);
    Tap("m_btnAutoSetting");
    // The tap puts the cursor in the field, so the third press counts as typing and 3.png must not
    // appear.
    Tap("m_inputHp");
    Press(Key::J);
    EXPECT_TRUE(exists(m_data.Path() / "Screenshots/2.png"));
    EXPECT_FALSE(exists(m_data.Path() / "Screenshots/3.png"));
}

}  // namespace
}  // namespace orv
