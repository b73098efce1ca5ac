/*
 * Sets up the crash service in two steps. OnStart gets the service, subscribes to the milestones
 * and initialises it; a routine then waits a frame, gathers the details, and hands over the
 * defaults, the user id and a details provider. From then on the service can ask back through
 * MyLogCallbackExtrasHandler, which answers with a copy of the stored details.
 */
#include "services/BuglyComponent.h"

#include "common/MyGameEntry.h"
#include "engine/Binder.h"
#include "engine/BuildSettings.h"
#include "engine/Device.h"
#include "engine/Stage.h"
#include "events/FlowEvents.h"
#include "framework/ConfigFile.h"
#include "services/ServiceSupport.h"
#include "services/providers/FileCrashReporter.h"
#include "services/providers/Provider.h"
#include "shell/DeviceIDComponent.h"
#include "shell/GameManagerComponent.h"

namespace orv {
namespace {

constexpr int SceneId = 3450;

struct CrashReportSettings {
    std::string AppID = "orvanthe";
    std::string AppKey;
};
BOOST_DESCRIBE_STRUCT(CrashReportSettings, (), (AppID, AppKey))

CrashDetails GatherDetails() {
    const auto known = Device::Facts();
    // A map of strings with its own copies, for the lookups by name below.
    const std::map<std::string, std::string> facts(known.begin(), known.end());
    const GameManagerComponent& manager = *MyGameEntry::MyGameManager;
    // Of the graphics device, the platform tells no more than the name of its driver.
    return {
        {"ScreenSolution", Format("{0}x{1}", ScreenSize.x, ScreenSize.y)},
        {"deviceModel", ValueOr(facts, "OperatingSystem") + " " + ValueOr(facts, "ProcessorType")},
        {"deviceName", ValueOr(facts, "DeviceName")},
        {"deviceType", "Desktop"},
        {"deviceUId", Device::UniqueIdentifier()},
        {"gDId", "unknown"},
        {"gDName", ValueOr(facts, "GraphicsDevice")},
        {"gDVdr", "unknown"},
        {"gDVer", "unknown"},
        {"gDVdrID", "unknown"},
        {"graphicsMemorySize", "unknown"},
        {"systemMemorySize", ValueOr(facts, "SystemMemorySize")},
        {"EngineVersion", BuildSettings::Version},
        {"System", GameManagerComponent::CurrentSystemPlatForm()},
        {"Publisher", ToText(manager.Publisher)},
        {"PlatformChannel", ToText(manager.PlatformChannel)},
        {"DeviceID", MyGameEntry::MyDeviceID->DeviceID},
    };
}

}  // namespace

REGISTER_BEHAVIOUR(BuglyComponent);

void BuglyComponent::OnStart() {
    // Has to come before the subscriptions and Initialise, which use m_service without a test for
    // null.
    m_service = Provide<CrashService, FileCrashReporter>(Services::DataFolder());
    Subscribe<InitGameDataFinishedEventArgs>(
        [this] { m_service->PrintLog(CrashLogLevel::Info, "初始化游戏数据完成事件"); });
    Subscribe<EnterGameWorldEventArgs>([this] { m_service->PrintLog(CrashLogLevel::Info, "进入游戏世界事件"); });
    Initialise();
    m_service->SetAutoQuit(false);
}

void BuglyComponent::OnDestroyed() {
    // The provider holds a pointer to this component, and the service is shared and may live
    // longer. Without this line it could call into a destroyed object.
    if (m_service) m_service->SetDetailsProvider(nullptr);
}

void BuglyComponent::Initialise() {
    m_service->PrintLog(CrashLogLevel::Info, "开始初始化崩溃报告");
    m_service->SetDebugMode(false);
    m_service->Initialise(ReadConfigSection<CrashReportSettings>("CrashReports").AppID);
    m_service->EnableCrashCapture();
    m_service->SetScene(SceneId);
    m_service->PrintLog(CrashLogLevel::Plain, "崩溃报告初始化完成");
    StartRoutine(ConfigureNextFrame());
}

Routine BuglyComponent::ConfigureNextFrame() {
    m_service->PrintLog(CrashLogLevel::Info, "开始配置崩溃报告");
    // GatherDetails reads other components, so it runs a frame after OnStart and not inside it.
    co_await NextFrame();
    m_details = GatherDetails();
    // A reference into the map. The lookups on the next line cannot move it, as std::map keeps its
    // elements in place, but a new assignment to m_details would leave it dangling.
    const std::string& user = m_details["DeviceID"];
    m_service->SetDefaults(m_details["Publisher"], m_details["PlatformChannel"], user, 0);
    m_service->SetAutoReportLevel(LogLevel::Error);
    m_service->SetAutoQuit(false);
    m_service->SetLogListener(nullptr);
    // Comes after m_details is filled, as the provider reads it as it stands. OnDestroyed takes
    // the provider back.
    m_service->SetDetailsProvider([this] { return MyLogCallbackExtrasHandler(); });
    m_service->SetUserId(user);
    m_service->PrintLog(CrashLogLevel::Plain, "崩溃报告配置完成");
}

CrashDetails BuglyComponent::MyLogCallbackExtrasHandler() const {
    m_service->PrintLog(CrashLogLevel::Plain, "extra handler");
    // Nothing writes to m_details once the provider is set, so this copy needs no lock. Code that
    // changes the details later would need one.
    CrashDetails details = m_details;
    m_service->PrintLog(CrashLogLevel::Info, "Package extra data");
    return details;
}

}  // namespace orv
