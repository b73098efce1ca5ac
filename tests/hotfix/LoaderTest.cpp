/*
 * Writes modules, symbols, signatures and settings into temporary folders and checks which of them
 * HotFixComponent agrees to run. Files, m_options and m_isUpdated must be set before Load, which
 * launches the framework, starts the loading and returns the statuses it heard. Signer makes the
 * keys and signature files for the tests of updates. The last test breaks the module of the whole
 * game and follows the failure to the player.
 */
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
        // The update's folder comes first, so its module hides the installed one of the same name.
        Assets::SetRoots(m_isUpdated ? std::vector{m_content.Path(), m_package.Path()} : std::vector{m_package.Path()});
        entry.Add<HotFixComponent>();
    }

    std::vector<Status> Load(HotFixMode mode = HotFixMode::Release) {
        m_options.PackageFolder = m_package.Path();
        Launch();
        // Must exist before loading starts, or it would miss the status event.
        const Heard<UpdateHotFixStatusEventArgs> heard;
        HotFix().Mode = mode;
        // Asks twice on purpose: the tests expect a single status, so the second request must not
        // load again.
        for (int i = 0; i < 2; ++i) HotFix().InitiaHotFixConponent();
        Step(3);
        std::vector<Status> statuses;
        for (const auto& record : heard.Records) statuses.push_back(record.Status);
        EXPECT_EQ(m_log.TakeErrors("热更新HotFix资源加载失败"), std::ranges::count(statuses, Status::Failure));
        return statuses;
    }

    static HotFixComponent& HotFix() { return HotFixComponent::Instance(); }

    TemporaryFolder m_package;
    /// Whether an update is in force, or only the package is searched.
    bool m_isUpdated = true;
};

TEST_F(Loader, TheInstalledModuleLoadsOnceAndItsEntryHearsTheApplicationOnceStarted) {
    m_package.Write(HotFixComponent::ModuleAsset, Module);
    EXPECT_THAT(Load(), ElementsAre(Status::Success));
    EXPECT_TRUE(m_log.Has("checked"));
    // Before HotfixStart a change of focus reaches the component's own flag but not the script.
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
    // The text of this file becomes the source name in script errors, as the message from ShutDown
    // shows below.
    m_package.Write(HotFixComponent::SymbolsAsset, "Game.lua\n");
    EXPECT_THAT(Load(HotFixMode::Debug), ElementsAre(Status::Success));
    EXPECT_FALSE(m_log.Has("checked"));
    HotFix().HotfixStart();
    EXPECT_THAT([] { HotFix().ShutDown(); }, testing::ThrowsMessage<Error>(HasSubstr("Game.lua:5: cannot stop")));
}

TEST_F(Loader, AModuleThatIsMissingOrCannotRunFails) {
    EXPECT_THAT(Load(), ElementsAre(Status::Failure));
    const std::string whole = Module;
    // In order: an empty file, a syntax error, an error value that is no string, the opening mark
    // of a precompiled Lua chunk, and two modules that run to their end but lack a member the
    // loader requires.
    for (const std::string& module : std::vector<std::string>{
             "", "this is no Lua", "error({})", "\x1bLuaT", whole + "HotFix_Project.TestHotFix = nil",
             whole + "HotFix_Project.HotFixEntry_HotFix.OnStart = nil"}) {
        m_package.Write(HotFixComponent::ModuleAsset, module);
        EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << module;
    }
}

/// A key pair, and the signature files that it makes.
class Signer {
public:
    Signer() {
        // sodium_init returns 1 when the library is already set up, as for a second Signer, so a
        // negative result alone is a failure.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(m_public, m_secret);
    }

    std::string PublicKey() const {
        // Two digits for each byte and the closing zero: 65 characters for a key of 32 bytes.
        char hex[2 * sizeof m_public + 1];
        return sodium_bin2hex(hex, sizeof hex, m_public, sizeof m_public);
    }
    /// As the packer writes it: the version on a line, then the signature of that line and the module.
    std::string SignatureFile(int version, const std::string& module) const {
        const std::string line = Format("{0}\n", version);
        return line + Sign(line + module);
    }
    std::string Sign(const std::string& content) const {
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(content.data()), content.size(),
                             m_secret);
        // Built from a range because the raw signature may contain zero bytes.
        return std::string(std::begin(signature), std::end(signature));
    }

private:
    unsigned char m_public[crypto_sign_PUBLICKEYBYTES], m_secret[crypto_sign_SECRETKEYBYTES];
};

TEST_F(Loader, AnUpdatedModuleRunsOnlyWithTheSignatureOfTheConfiguredKey) {
    const Signer signer;
    const std::string update = Module + std::string("Log.Info('updated')");
    const auto config =
        m_package.Write("config.json", Format(R"({"HotFix": {"PublicKey": "{0}"} })", signer.PublicKey()));
    // The installed module could run, so the failures below also show that a refused update does
    // not fall back to it.
    m_package.Write(HotFixComponent::ModuleAsset, Module);
    const std::string signatureAsset = HotFixComponent::ModuleAsset + std::string(".sig");

    m_options.ConfigFile = config;
    // The added Lua comment changes nothing in what the module does, but it changes the bytes that
    // are signed.
    m_content.Write(HotFixComponent::ModuleAsset, update + " -- and more");
    EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << "unsigned";
    m_content.Write(signatureAsset, signer.SignatureFile(3, update));
    EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << "altered";
    m_content.Write(HotFixComponent::ModuleAsset, update);
    m_content.Write(signatureAsset, signer.Sign(update));
    EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << "signed without its version";
    // Swaps the leading digit, so the file claims version 4 over a signature made for "3\n" and
    // the module. This works because the version has one digit.
    m_content.Write(signatureAsset, "4" + signer.SignatureFile(3, update).substr(1));
    EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << "another version";
    m_content.Write(signatureAsset, signer.SignatureFile(3, update));
    m_options.ConfigFile.clear();
    EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << "no key";
    EXPECT_FALSE(m_log.Has("updated"));

    m_options.ConfigFile = config;
    EXPECT_THAT(Load(), ElementsAre(Status::Success));
    EXPECT_TRUE(m_log.Has("updated"));
}

TEST_F(Loader, AnOlderSignedModuleIsRefusedOnceANewerOneHasRun) {
    const Signer signer;
    m_options.ConfigFile =
        m_package.Write("config.json", Format(R"({"HotFix": {"PublicKey": "{0}"} })", signer.PublicKey()));
    m_package.Write(HotFixComponent::ModuleAsset, Module);
    const auto serve = [&](int version) {
        const std::string update = Module + Format("Log.Info('version {0}')", version);
        m_content.Write(HotFixComponent::ModuleAsset, update);
        m_content.Write(HotFixComponent::ModuleAsset + std::string(".sig"), signer.SignatureFile(version, update));
        return Load();
    };
    EXPECT_THAT(serve(1), ElementsAre(Status::Success));
    EXPECT_THAT(serve(5), ElementsAre(Status::Success));
    // The same version may run again; a lower one is refused, even after a new launch.
    EXPECT_THAT(serve(5), ElementsAre(Status::Success));
    EXPECT_THAT(serve(4), ElementsAre(Status::Failure));
    EXPECT_TRUE(m_log.Has("older than version 5"));

    // An update that carries the installed module again holds it to the same rule.
    const std::string signatureAsset = HotFixComponent::ModuleAsset + std::string(".sig");
    // The signature file of version 4 stays behind, but it covers other text than the installed
    // module now found. That module therefore counts as version 0.
    remove(m_content.Path() / HotFixComponent::ModuleAsset);
    EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << "signed for no version";
    EXPECT_TRUE(m_log.Has("version 0, older than version 5"));
    m_content.Write(signatureAsset, signer.SignatureFile(4, Module));
    EXPECT_THAT(Load(), ElementsAre(Status::Failure)) << "older";
    m_content.Write(signatureAsset, signer.SignatureFile(6, Module));
    EXPECT_THAT(Load(), ElementsAre(Status::Success)) << "newer";
    // Version 5 ran earlier, but loading the installed module as version 6 has raised the limit.
    EXPECT_THAT(serve(5), ElementsAre(Status::Failure)) << "older than the installed module's version 6";

    m_isUpdated = false;
    remove(m_content.Path() / HotFixComponent::ModuleAsset);
    // With the package alone searched, the module needs no signature and is not held to version 6.
    EXPECT_THAT(Load(), ElementsAre(Status::Success)) << "the installed module, without an update";
}

using BrokenModule = ShellTest;

TEST_F(BrokenModule, EndsInABoxThatQuits) {
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before Question lets the game run into it.
    std::ofstream(RemoveAsset("HotFixDLL/HotFix_Project.dll.bytes")) << "function (";
    EXPECT_EQ(Question(), "更新失败");
    Game().Tap("m_btnConfig0");
    EXPECT_FALSE(Game().IsRunning());
    EXPECT_EQ(Game().Logged().TakeErrors("AssetError"), 1u);
}

}  // namespace
}  // namespace orv
