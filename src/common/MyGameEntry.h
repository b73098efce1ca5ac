/*
 * Gives game code one named handle for each service, so that callers need not pass services
 * around. The handles are constants typed by classes that are only declared here, which keeps the
 * services' own headers out of each file that includes this one. Nothing is ever assigned to a
 * handle, so the service behind it has to be found at the time of use. Boot has to set the
 * services up before the handles are of use.
 */
#pragma once

#include "framework/Registry.h"

namespace orv {

// Declarations are enough to name a handle's type; the full class is needed only where a member is
// reached through it. A new service needs a line here and a handle below.
class AdvertComponent;
class AppStoreAppraiseComponent;
class AssetsComponent;
class BaseComponent;
class BattleComponent;
class BuglyComponent;
class BuiltinDataComponent;
class ConfigComponent;
class CosServerComponent;
class DataNodeComponent;
class DataTableCacheComponent;
class DataTableComponent;
class DateDataComponent;
class DebuggerComponent;
class DeviceIDComponent;
class EditorDataComponent;
class EntityComponent;
class EventBus;
class GameDataComponent;
class GameManagerComponent;
class GuideComponent;
class HeroSkillDataComponent;
class HotFixComponent;
class HotFixInstanceSets;
class InputControllerComponent;
class ItemObjectPoolComponent;
class LocalizationComponent;
class MailBoxComponent;
class MapRandonEventComponent;
class MessageComponent;
// The one class in this list without a handle: it is declared for the entry node that the set-up
// functions take.
class Node;
class ObjectPoolComponent;
class ProcedureComponent;
class ResComponent;
class ResourceComponent;
class SceneComponent;
class SecondAdNetworkComponent;
class SettingComponent;
class SoulSacrificeComponent;
class SoundComponent;
class StoreHouseComponent;
class TapAntiAddictionComponent;
class TapDBComponent;
class TapSDKComponent;
class TimerComponent;
class TopOnComponent;
class UIAnimationComponent;
class UIAutoFillAdaptationComponent;
class UIComponent;
class WebRequestComponent;

/// Where game code finds every service: `MyGameEntry::MyGameData->...`. Include the header of the one you use.
struct MyGameEntry {
    /// Sets the game up, at launch and at each restart: the framework's services, then the game's components.
    static void Boot(Node& entry);
    // Takes the entry node, which InitCustomComponents does not get.
    static void InitBuiltinComponents(Node& entry);
    // Has no parameters, so whatever the game's components need while being set up must be reached
    // by other means, such as the handles of the framework's services.
    static void InitCustomComponents();

    // Static constexpr members are implicitly inline, so these need no definition in a source
    // file, and the whole program shares one of each.
    static constexpr ComponentRef<BaseComponent> Base{};
    static constexpr ComponentRef<ConfigComponent> Config{};
    static constexpr ComponentRef<DataNodeComponent> DataNode{};
    static constexpr ComponentRef<DataTableComponent> DataTable{};
    static constexpr ComponentRef<DebuggerComponent> Debugger{};
    static constexpr ComponentRef<EntityComponent> Entity{};
    // The type is EventBus, without the Component ending that the other handles of this group have
    // in their types.
    static constexpr ComponentRef<EventBus> Event{};
    static constexpr ComponentRef<LocalizationComponent> Localization{};
    static constexpr ComponentRef<ObjectPoolComponent> ObjectPool{};
    static constexpr ComponentRef<ProcedureComponent> Procedure{};
    static constexpr ComponentRef<ResourceComponent> Resource{};
    static constexpr ComponentRef<SceneComponent> Scene{};
    static constexpr ComponentRef<SettingComponent> Setting{};
    static constexpr ComponentRef<SoundComponent> Sound{};
    static constexpr ComponentRef<UIComponent> UI{};
    static constexpr ComponentRef<WebRequestComponent> WebRequest{};

    // From here on the handles are for the game's own components. This is the only one of them
    // without the My prefix, which elsewhere keeps similar names apart.
    static constexpr ComponentRef<BuiltinDataComponent> BuiltinData{};
    static constexpr ComponentRef<HotFixComponent> MyHotFix{};
    static constexpr ComponentRef<HotFixInstanceSets> MyHotFixInstanceSets{};
    static constexpr ComponentRef<TimerComponent> MyTimer{};
    static constexpr ComponentRef<UIAnimationComponent> MyUIAnimation{};
    static constexpr ComponentRef<DateDataComponent> MyDateData{};
    static constexpr ComponentRef<AssetsComponent> MyAssets{};
    static constexpr ComponentRef<MessageComponent> MyMessage{};
    // Not the same service as DataTable above: this one is the DataTableCacheComponent, that one
    // the DataTableComponent.
    static constexpr ComponentRef<DataTableCacheComponent> MyDataTable{};
    static constexpr ComponentRef<ItemObjectPoolComponent> MyItemObjectPool{};
    static constexpr ComponentRef<GameManagerComponent> MyGameManager{};
    static constexpr ComponentRef<GameDataComponent> MyGameData{};
    // Easily confused with Resource above, which is a ResourceComponent; the two are separate
    // types with separate headers.
    static constexpr ComponentRef<ResComponent> MyRes{};
    static constexpr ComponentRef<StoreHouseComponent> MyStoreHouse{};
    static constexpr ComponentRef<MailBoxComponent> MyMailBox{};
    static constexpr ComponentRef<SoulSacrificeComponent> MySoulSacrifice{};
    static constexpr ComponentRef<HeroSkillDataComponent> MyHeroSkill{};
    // The handle says Random and its class Randon, so a search for one spelling does not find the
    // other.
    static constexpr ComponentRef<MapRandonEventComponent> MyMapRandomEvent{};
    static constexpr ComponentRef<BattleComponent> MyBattle{};
    static constexpr ComponentRef<InputControllerComponent> MyInput{};
    static constexpr ComponentRef<UIAutoFillAdaptationComponent> MyUIFill{};
    static constexpr ComponentRef<DeviceIDComponent> MyDeviceID{};
    static constexpr ComponentRef<CosServerComponent> MyCos{};
    // The three Tap handles lead to three separate components, so each needs its own header where
    // it is used.
    static constexpr ComponentRef<TapSDKComponent> MyTap{};
    static constexpr ComponentRef<TapDBComponent> MyTapDB{};
    static constexpr ComponentRef<TapAntiAddictionComponent> MyTapAA{};
    static constexpr ComponentRef<AdvertComponent> MyAd{};
    static constexpr ComponentRef<TopOnComponent> MyTopOn{};
    static constexpr ComponentRef<SecondAdNetworkComponent> MySecondAdNetwork{};
    static constexpr ComponentRef<EditorDataComponent> MyEditorData{};
    static constexpr ComponentRef<GuideComponent> MyGuide{};
    static constexpr ComponentRef<BuglyComponent> MyBugly{};
    static constexpr ComponentRef<AppStoreAppraiseComponent> MyAppraise{};
};

}  // namespace orv
