/*
 * Launches the game with prepared settings, locales and damaged packages, and checks how far it
 * gets and what it offers the player. Game() launches when nothing runs, and Quit() ends that
 * launch, so a change to settings or assets counts from the next one. Failures are expected to end
 * in a message box, with the errors they log taken from the log and counted. The last test checks
 * the arithmetic that fits the interface to a screen and needs no game.
 */
#include <cstdlib>
#include <fstream>

#include "common/Constant.h"
#include "common/SoundExtension.h"
#include "engine/Stage.h"
#include "events/ServiceEvents.h"
#include "framework/LocalizationComponent.h"
#include "framework/ProcedureComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "hotfix/HotFixComponent.h"
#include "services/TopOnComponent.h"
#include "shell/AssetsComponent.h"
#include "shell/ShellTest.h"
#include "shell/UIAutoFillAdaptationComponent.h"
#include "state/GameDataComponent.h"

namespace orv {
namespace {

using StartUp = ShellTest;

TEST_F(StartUp, KeepsVolumesAndChineseButNoMuteAndNoOtherLanguage) {
    const std::pair<const char*, const char*> cases[] = {{"ChineseTraditional", "zh-tw"}, {"English", "zh-cn"}};
    for (const auto& [stored, variant] : cases) {
        // In the second round this is the game still running from the first, with its settings.
        Game();
        SoundExtension::Mute("Music", true);
        SoundExtension::SetVolume("Music", 0.3f);
        MyGameEntry::Setting->SetString("Setting.Language", stored);
        // The settings have to survive a full restart, so the checks below look at a new launch
        // and not at the values just set.
        Quit();

        Game();
        EXPECT_EQ(MyGameEntry::Resource->CurrentVariant(), variant);
        EXPECT_FALSE(MyGameEntry::Sound->GetSoundGroup("Music")->Mute);
        EXPECT_EQ(SoundExtension::GetVolume("Music"), 0.3f);
    }
    // The last round stored English, which has been replaced and not merely ignored.
    EXPECT_EQ(MyGameEntry::Setting->GetString("Setting.Language"), "ChineseSimplified");
}

TEST_F(StartUp, WritesTheLanguageBackOnlyWhenItIsUnsetOrNotChinese) {
    // The device's locale, the setting stored before the launch, and the setting and the language
    // expected after it.
    struct Case {
        const char *device, *stored, *kept;
        Language language;
    };
    // A stored Chinese variant wins over the device, and a stored other language gives way to
    // simplified Chinese. An unset or unknown name follows the device if that is Chinese, and
    // otherwise becomes simplified. The unknown name stays in the settings on a Chinese device,
    // while the unset one is filled in.
    const Case cases[] = {
        {"zh_TW.UTF-8", "Klingon", "Klingon", Language::ChineseTraditional},
        {"zh_CN.UTF-8", "Klingon", "Klingon", Language::ChineseSimplified},
        {"en_US.UTF-8", "Klingon", "ChineseSimplified", Language::ChineseSimplified},
        {"zh_TW.UTF-8", "", "ChineseTraditional", Language::ChineseTraditional},
        {"en_US.UTF-8", "", "ChineseSimplified", Language::ChineseSimplified},
        {"en_US.UTF-8", "ChineseTraditional", "ChineseTraditional", Language::ChineseTraditional},
        {"zh_TW.UTF-8", "English", "ChineseSimplified", Language::ChineseSimplified},
    };
    const char* before = std::getenv("LC_ALL");
    // Copied, as setenv may invalidate the pointer from getenv. After that, the pointer only tells
    // whether the variable was set at all.
    const std::string saved = before ? before : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0} with '{1}' stored", c.device, c.stored));
        Game();
        MyGameEntry::Setting->SetString("Setting.Language", c.stored);
        Quit();

        // Set between two launches, since the device's language is taken into account while the
        // game starts.
        setenv("LC_ALL", c.device, 1);
        Game();
        EXPECT_EQ(MyGameEntry::Setting->GetString("Setting.Language"), c.kept);
        EXPECT_EQ(MyGameEntry::Localization->GetLanguage(), c.language);
        Quit();
    }
    // A variable that did not exist is removed again; an empty one would not be the same
    // environment for later tests.
    if (before) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

TEST_F(StartUp, StartsAndShowsAdsWithoutTheScriptModule) {
    Game();
    // Switched off after the launch, when the component exists, but before the way to the login
    // reaches the script module.
    MyGameEntry::MyHotFix->EnableHotFix = false;
    // Listens before the login is approached, because the event comes once on the way there.
    const Heard<GameAssetsIsReadyEventArgs> ready;
    GoToLogin(Game());

    EXPECT_FALSE(MyGameEntry::MyHotFix->IsEnterHotFix);
    EXPECT_TRUE(MyGameEntry::MyGameData->IsFinishedGameData());
    EXPECT_EQ(ready.Records.size(), 1u);
    EXPECT_TRUE(MyGameEntry::MyAssets->GetAssets("Assets/GameMain/Items/GoldItem.xml"));
    EXPECT_FALSE(MyGameEntry::MyAssets->GetSpriteAsset("NoSuchIcon"));

    Game().Wait(1);
    Fire<RequestShowAdEventArgs>(MyGameEntry::MyTopOn->AdLabelAndCodeIds.begin()->first);
    Game().Until("m_btnClaimAd");
}

TEST_F(StartUp, StopsAtMissingTablesAndOffersToQuit) {
    RemoveAsset("DataTables/Potion.txt");
    RemoveAsset("DataTables/Music.txt");
    EXPECT_EQ(Question(), "加载失败");
    Game().Wait(1);
    // Two missing tables do not stop the rest from loading: 38 of 40 is 95.0 %, and each failure
    // is logged on its own.
    EXPECT_THAT(Game().TextOf("PreloadResourcesUIForm"), testing::AllOf(HasSubstr("38 / 40"), HasSubstr("95.0 %")));
    EXPECT_EQ(Game().Logged().TakeErrors("Can not load data table"), 2u);
    Game().Tap("m_btnConfig0");
    EXPECT_FALSE(Game().IsRunning());
}

TEST_F(StartUp, OffersToQuitWhenTheTablesLoadButDoNotFitTogether) {
    // A heading without rows still loads as a table. The failure comes later, when the tables are
    // put together, after the player has agreed to the terms on show.
    std::ofstream(RemoveAsset("DataTables/GameBaseConfig.txt")) << "#\tId\n";
    Game().Tap(Game().Until("m_btnAgree"));
    EXPECT_EQ(Question(), "加载失败");
    EXPECT_EQ(Game().Logged().TakeErrors("Can not cache the data tables"), 1u);
}

TEST_F(StartUp, OffersToQuitWhenTheScriptFailsToStart) {
    // The whole module is kept, and a second definition of OnStart is appended. The later one
    // replaces the first in Lua, so the module loads and fails only when it is started.
    const std::string module = ReadFile(Assets::PackageRoot() / HotFixComponent::ModuleAsset).value();
    std::ofstream(RemoveAsset("HotFixDLL/HotFix_Project.dll.bytes"))
        << module << "function Entry:OnStart() error('slip') end";
    EXPECT_EQ(Question(), "加载失败");
    EXPECT_EQ(Game().Logged().TakeErrors("slip"), 1u);
}

TEST_F(StartUp, OffersARestartWhenASceneHasNoRowOrCannotBeLoaded) {
    RemoveAsset("Scenes/SelectHero.xml");
    GoToLogin(Game());
    Fire<RequestStartSelectHeroEventArgs>();
    EXPECT_EQ(Question(), "加载失败");
    EXPECT_EQ(Game().Logged().TakeErrors("SelectHero.xml' failure"), 1u);
    // Confirming starts over, and the login can be reached again although the scene is still
    // missing.
    Game().Tap("m_btnConfig0");
    GoToLogin(Game());

    // The scene id is set before the change of state, which acts on it. No scene has the id 99, so
    // this fails at the lookup, where the case above failed at the file.
    MyGameEntry::Procedure->SetData(Constant::ProcedureData::NextSceneId, 99);
    MyGameEntry::Procedure->ChangeState(*MyGameEntry::Procedure->FindProcedure("GameMain.ProcedureChangeScene"));
    EXPECT_EQ(Question(), "加载失败");
    Game().Tap("m_btnConfig0");
    GoToLogin(Game());
}

TEST_F(StartUp, OffersARestartWhenASceneHasNoForm) {
    // The scene itself loads here; what is missing is the form that belongs to it.
    RemoveAsset("UI/UIForms/SelectHeroUIForm.xml");
    GoToLogin(Game());
    Fire<RequestStartSelectHeroEventArgs>();
    EXPECT_EQ(Question(), "加载失败");
    EXPECT_EQ(Game().Logged().TakeErrors("SelectHeroUIForm.xml"), 1u);
}

TEST_F(StartUp, AVersionCheckWithoutBuildInformationEndsInADialog) {
    RemoveAsset("Configs/BuildInfo.json");
    Configure(R"({"Resources": {"Mode": "Updatable"}})");
    // On a machine without a network, that is asked about first.
    if (Question() != "网络请求失败") Game().Tap("m_btnConfig0");
    // If the first question was already this one, nothing was tapped, and the open box is read a
    // second time.
    EXPECT_EQ(Question(), "网络请求失败");
    EXPECT_EQ(Game().Logged().TakeErrors("version record"), 1u);
}

TEST(ScreenFit, FillsTheSafeAreaOfTallAndWideScreens) {
    // Width 640 is kept, so the height is 640 x 2400 / 1080, rounded to 1422. The safe area scales
    // by 1422 / 2400 = 0.5925: 80 becomes 47.4, 2240 becomes 1327.2 and 1080 becomes 639.9.
    const ScreenFit phone({1080, 2400}, {{0, 80}, {1080, 2320}});
    EXPECT_EQ(phone.NewUIResolution, (Vec2{640, 1422}));
    EXPECT_NEAR(phone.TopEmptySize, 47.4, 0.05);
    EXPECT_NEAR(phone.VerticalSize, 1327.2, 0.05);
    EXPECT_NEAR(phone.HorizontalSize, 639.9, 0.05);
    EXPECT_EQ(phone.ResolutionFor({640, 1280}), (Vec2{640, 1422}));

    // A screen wider than the design keeps the height of 1280 instead, and the width becomes 1280
    // x 1536 / 2048 = 960.
    const ScreenFit tablet({1536, 2048}, {{}, {1536, 2048}});
    EXPECT_EQ(tablet.NewUIResolution, (Vec2{960, 1280}));
    // Half a unit of difference in the current height does not change the result.
    EXPECT_EQ(tablet.ResolutionFor({640, 1280.5}), (Vec2{960, 1280}));
}

}  // namespace
}  // namespace orv
