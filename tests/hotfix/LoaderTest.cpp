#include <sodium.h>

#include "hotfix/HotFixComponent.h"
#include "shell/ShellTest.h"

namespace orv {
namespace {

using Status = UpdateHotFixStatus;

constexpr char Module[] = R"(
    HotFix_Project = {HotFixEntry_HotFix = {}, TestHotFix = {TestDebug = function() Log.Info("checked") end}}
    function HotFix_Project.HotFixEntry_HotFix:OnStart() Log.Info("started") end
    function HotFix_Project.HotFixEntry_HotFix:OnApplicationFocus(focused) Log.Info("focus " .. tostring(focused)) end
    function HotFix_Project.HotFixEntry_HotFix:ShutDown() error("cannot stop") end
)";

/// The installed package is m_package; what an update brought lies in m_content.
class Loader : public FrameworkTest {
protected:
    void Boot(Node& entry) override {
        Assets::SetRoots({m_content.Path(), m_package.Path()});
        entry.Add<HotFixComponent>();
    }

    std::vector<Status> Load(HotFixMode mode = HotFixMode::Release) {
        m_options.PackageFolder = m_package.Path();
        Launch();
        const Heard<UpdateHotFixStatusEventArgs> heard;
        HotFix().Mode = mode;
        for (int i = 0; i < 2; ++i) HotFix().InitiaHotFixConponent();
        Step(3);
        std::vector<Status> statuses;
        for (const auto& record : heard.Records) statuses.push_back(record.Status);
        EXPECT_EQ(m_log.TakeErrors("热更新HotFix资源加载失败"), std::ranges::count(statuses, Status::Failure));
        return statuses;
    }

    static HotFixComponent& HotFix() { return HotFixComponent::Instance(); }

    TemporaryFolder m_package;
};

TEST_F(Loader, TheInstalledModuleLoadsOnceAndItsEntryHearsTheApplicationOnceStarted) {
    m_package.Write(HotFixComponent::ModuleAsset, Module);
    EXPECT_THAT(Load(), ElementsAre(Status::Success));
    EXPECT_TRUE(m_log.Has("checked"));
    m_application->SetFocus(false);
    EXPECT_FALSE(HotFix().IsFocus);
    EXPECT_FALSE(m_log.Has("focus false"));

    HotFix().HotfixStart();
    EXPECT_TRUE(m_log.Has("started") && HotFix().IsEnterHotFix);
    m_application->SetFocus(true);
    EXPECT_TRUE(m_log.Has("focus true"));
}

TEST_F(Loader, DebugModeNeedsTheSymbolsWhichNameTheSource) {
    m_package.Write(HotFixComponent::ModuleAsset, Module);
    EXPECT_THAT(Load(HotFixMode::Debug), ElementsAre(Status::Failure));
    m_package.Write(HotFixComponent::SymbolsAsset, "Game.lua\n");
    EXPECT_THAT(Load(HotFixMode::Debug), ElementsAre(Status::Success));
    EXPECT_FALSE(m_log.Has("checked"));
    HotFix().HotfixStart();
    EXPECT_THAT([] { HotFix().ShutDown(); }, testing::ThrowsMessage<Error>(HasSubstr("Game.lua:5: cannot stop")));
}

TEST_F(Loader, AModuleThatIsMissingOrCannotRunFails) {
    EXPECT_THAT(Load(), ElementsAre(Status::Failure));
    const std::string whole = Module;
    for (const std::string& module : std::vector<std::string>{
             "", "this is no Lua", "error({})", "\x1bLuaT", whole + "HotFix_Project.TestHotFix = nil",
             whole + "HotFix_Project.HotFixEntry_HotFix.OnStart = nil"}) {
        m_package.Write(HotFixComponent::ModuleAsset, module);
        EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << module;
    }
}

TEST_F(Loader, AnUpdatedModuleRunsOnlyWithTheSignatureOfTheConfiguredKey) {
    ASSERT_GE(sodium_init(), 0);
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES], secretKey[crypto_sign_SECRETKEYBYTES],
        signature[crypto_sign_BYTES];
    char hex[2 * sizeof publicKey + 1];
    crypto_sign_keypair(publicKey, secretKey);
    sodium_bin2hex(hex, sizeof hex, publicKey, sizeof publicKey);
    const std::string update = Module + std::string("Log.Info('updated')");
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(update.data()), update.size(),
                         secretKey);
    const auto config = m_package.Write("config.json", Format(R"({"HotFix": {"PublicKey": "{0}"} })", hex));
    m_package.Write(HotFixComponent::ModuleAsset, Module);

    m_options.ConfigFile = config;
    m_content.Write(HotFixComponent::ModuleAsset, update + " -- and more");
    EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << "unsigned";
    m_content.Write(HotFixComponent::ModuleAsset + std::string(".sig"),
                    std::string(std::begin(signature), std::end(signature)));
    EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << "altered";
    m_content.Write(HotFixComponent::ModuleAsset, update);
    m_options.ConfigFile.clear();
    EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << "no key";
    EXPECT_FALSE(m_log.Has("updated"));

    m_options.ConfigFile = config;
    EXPECT_THAT(Load(), ElementsAre(Status::Success));
    EXPECT_TRUE(m_log.Has("updated"));
}

using BrokenModule = ShellTest;

TEST_F(BrokenModule, EndsInABoxThatQuits) {
    std::ofstream(RemoveAsset("HotFixDLL/HotFix_Project.dll.bytes")) << "function (";
    EXPECT_EQ(Question(), "更新失败");
    Game().Tap("m_btnConfig0");
    EXPECT_FALSE(Game().IsRunning());
    EXPECT_EQ(Game().Logged().TakeErrors("AssetError"), 1u);
}

}  // namespace
}  // namespace orv
