// The application's own flow: start-up, scenes, saving, time, open forms, tips and the message log.
// A pointer that a record carries is valid only while it is dispatched: keep a Handle or an id instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Enums.h"
#include "engine/Time.h"
#include "framework/Event.h"
#include "framework/Language.h"

namespace orv {

/// A form; its members are in UIFormId.h, which only the code that names one needs.
enum class UIFormId : std::uint8_t;

class BattleObjectBaseEntity;
class BuffStatusItem;
class HeroBaseEntity;
class ItemBase;
class ObjectBaseEntity;
class UGuiForm;
struct MessageContent;
struct SpriteAnimationData;

// Panels and progress at launch.

struct RequestSetScreenResolutionEventArgs : Event<RequestSetScreenResolutionEventArgs> {
    int ResolutionIndex{};
};

struct SetScreenResolutionSuccessEventArgs : Event<SetScreenResolutionSuccessEventArgs> {};

struct ShowOrHideCheckVersionEventArgs : Event<ShowOrHideCheckVersionEventArgs> {
    bool Visable{};
};

struct ShowOrHideUpdateResourcesUIFormEventArgs : Event<ShowOrHideUpdateResourcesUIFormEventArgs> {
    bool Visable{};
};

/// Progress of the resource download; sizes are compressed bytes. It carries no user data: what is given is dropped.
struct UpdateResourcesProcessEventArgs : Event<UpdateResourcesProcessEventArgs> {
    int NeedUpdateResourcesTotalCount{};
    int CurrentUpdatedResourcesTotalCount{};
    std::int64_t NeedUpdateResourcesTotalSize{};
    std::int64_t CurrentUpdatedResourcesTotalSize{};

    template <class... Payload>
    static UpdateResourcesProcessEventArgs Create(orv::UserData, Payload&&... payload) {
        return Event::Create({}, std::forward<Payload>(payload)...);
    }
};

struct ShowOrHidePreloadResourcesUIFormEventArgs : Event<ShowOrHidePreloadResourcesUIFormEventArgs> {
    bool Visable{};
};

/// How many configurations, dictionaries and tables were asked for, and how many have loaded.
struct PreloadResourcesProcessEventArgs : Event<PreloadResourcesProcessEventArgs> {
    int NeedUpdateResourcesTotalCount{};
    int CurrentUpdatedResourcesTotalCount{};
};

struct PreloadFinishedEventArgs : Event<PreloadFinishedEventArgs> {};

struct ShowOrHideLoadingUIFormEventArgs : Event<ShowOrHideLoadingUIFormEventArgs> {
    bool Visable{};
};

struct GameAssetsIsReadyEventArgs : Event<GameAssetsIsReadyEventArgs> {};

/// The script module has loaded, or failed to.
struct UpdateHotFixStatusEventArgs : Event<UpdateHotFixStatusEventArgs> {
    UpdateHotFixStatus Status{};
};

// The start-up handshake with the script, which knows its records by FullName.

struct RequestInitGameDataEventArgs : Event<RequestInitGameDataEventArgs> {
    static constexpr std::string_view FullName = "GameMain.RequestInitGameDataEventArgs";
};

struct RequestStartCacheDataTableRowEventArgs : Event<RequestStartCacheDataTableRowEventArgs> {
    static constexpr std::string_view FullName = "GameMain.RequestStartCacheDataTableRowEventArgs";
};

/// Components prepare their data and load their own saved parts.
struct ReadyInitGameDataEventArgs : Event<ReadyInitGameDataEventArgs> {
    static constexpr std::string_view FullName = "GameMain.ReadyInitGameDataEventArgs";
};

struct ReadyInitGameDataFinishedEventArgs : Event<ReadyInitGameDataFinishedEventArgs> {
    static constexpr std::string_view FullName = "GameMain.ReadyInitGameDataFinishedEventArgs";
};

/// The game state loads or creates its save.
struct StartInitGameDataEventArgs : Event<StartInitGameDataEventArgs> {
    static constexpr std::string_view FullName = "GameMain.StartInitGameDataEventArgs";
};

struct InitGameDataFinishedEventArgs : Event<InitGameDataFinishedEventArgs> {
    static constexpr std::string_view FullName = "GameMain.InitGameDataFinishedEventArgs";
};

struct RequestStartGameEventArgs : Event<RequestStartGameEventArgs> {
    static constexpr std::string_view FullName = "GameMain.RequestStartGameEventArgs";
};

// Scenes, procedures and the game world.

struct RequestStartGuideEventArgs : Event<RequestStartGuideEventArgs> {};
struct RequestStartSelectHeroEventArgs : Event<RequestStartSelectHeroEventArgs> {};
struct RequestBackLoginEventArgs : Event<RequestBackLoginEventArgs> {};
struct RequestEnterGameEventArgs : Event<RequestEnterGameEventArgs> {};

/// The main procedure has begun; the hero is not there yet.
struct IsEnterGameEventArgs : Event<IsEnterGameEventArgs> {
    static constexpr std::string_view FullName = "GameMain.IsEnterGameEventArgs";
};

struct RequestShowHeroEventArgs : Event<RequestShowHeroEventArgs> {};

struct ShowHeroSuccessEventArgs : Event<ShowHeroSuccessEventArgs> {
    HeroBaseEntity* Hero{};
};

/// The hero stands in the world.
struct EnterGameWorldEventArgs : Event<EnterGameWorldEventArgs> {};

struct ExitGameWorldEventArgs : Event<ExitGameWorldEventArgs> {};
struct RequestBackMainEventArgs : Event<RequestBackMainEventArgs> {};
struct RequestEndSceneObjectBehaviourEventArgs : Event<RequestEndSceneObjectBehaviourEventArgs> {};
struct RequestUnspawnAllObjectPoolEventArgs : Event<RequestUnspawnAllObjectPoolEventArgs> {};
struct RequestWillStartSceneObjectBehaviourEventArgs : Event<RequestWillStartSceneObjectBehaviourEventArgs> {};
struct RequestStartSceneObjectBehaviourEventArgs : Event<RequestStartSceneObjectBehaviourEventArgs> {};

/// Cover the screen, then restart the run at the beginning of that map.
struct ShowHeroBackHomeMaskEventArgs : Event<ShowHeroBackHomeMaskEventArgs> {
    int MapID{};
};

struct ShowObjectBaseEntitySuccessEventArgs : Event<ShowObjectBaseEntitySuccessEventArgs> {
    ObjectBaseEntity* Target{};
};

struct HideObjectBaseEntitySuccessEventArgs : Event<HideObjectBaseEntitySuccessEventArgs> {
    ObjectBaseEntity* Target{};
};

// Saving, restart, focus and language.

/// Without RepeatSave a second save in one frame is dropped. The label is only logged.
struct RequestSaveGameDataFileEventArgs : Event<RequestSaveGameDataFileEventArgs> {
    bool RepeatSave{};
    std::string Label{};
};

/// Every owner writes its data into the settings store, which is saved right afterwards.
struct SaveGameDataEventArgs : Event<SaveGameDataEventArgs> {};

struct WillStartAutoSaveGameDataEventArgs : Event<WillStartAutoSaveGameDataEventArgs> {};
struct SaveAllArchivesDataEventArgs : Event<SaveAllArchivesDataEventArgs> {};

struct ApplicationFocusChangedEventArgs : Event<ApplicationFocusChangedEventArgs> {
    bool Focus{};
};

struct RequestShutdownRestartEventArgs : Event<RequestShutdownRestartEventArgs> {};
struct ShutdownRestartEventArgs : Event<ShutdownRestartEventArgs> {};

struct RequestSwitchLanguageEventArgs : Event<RequestSwitchLanguageEventArgs> {
    Language Value{};
};

// Server time and currency.

struct GetServerTimeSuccessEventArgs : Event<GetServerTimeSuccessEventArgs> {
    Instant ServerTime{};
};

struct ServerTimeChangedEventArgs : Event<ServerTimeChangedEventArgs> {};

struct AddCurrencyDataEventArgs : Event<AddCurrencyDataEventArgs> {
    CurrencyType Currency{};
    std::int64_t Count{};
};

// Steps of a named timer. They are queued, and their user data is the timer's record.

struct StartTimerEventArgs : Event<StartTimerEventArgs> {
    std::string Label{};
};

struct UpdateTimerEventArgs : Event<UpdateTimerEventArgs> {
    std::string Label{};
};

struct PauseTimerEventArgs : Event<PauseTimerEventArgs> {
    std::string Label{};
};

struct ResumeTimerEventArgs : Event<ResumeTimerEventArgs> {
    std::string Label{};
};

struct EndTimerEventArgs : Event<EndTimerEventArgs> {
    std::string Label{};
};

struct StopTimerEventArgs : Event<StopTimerEventArgs> {
    std::string Label{};
};

struct RequestResumeAllTimerDataEventArgs : Event<RequestResumeAllTimerDataEventArgs> {};

// The book of open forms.

/// A form was asked for. There is no serial id when nothing will open.
struct ReadyOpenUIFormEventArgs : Event<ReadyOpenUIFormEventArgs> {
    std::optional<int> UIFormSeralId{};
    UIFormId UIForm{};
};

struct OpenMyUIFormSuccessEventArgs : Event<OpenMyUIFormSuccessEventArgs> {
    UGuiForm* MyUGuiForm{};
};

struct CloseMyUIFormSuccessEventArgs : Event<CloseMyUIFormSuccessEventArgs> {
    UGuiForm* MyUGuiForm{};
};

/// UIFormID is the form's serial id, here and in the records below.
struct OpenTipUIFormSuccessEventArgs : Event<OpenTipUIFormSuccessEventArgs> {
    int UIFormID{};
    float WindowHeight{};
};

struct CloseTipUIFormSuccessEventArgs : Event<CloseTipUIFormSuccessEventArgs> {
    int UIFormID{};
    float WindowHeight{};
};

/// Closes every middle-layer form.
struct RequestCloseAllMiddleUIFormEventArgs : Event<RequestCloseAllMiddleUIFormEventArgs> {};

/// Closes the middle-layer forms that were opened with AutoClose.
struct RequestCloseMiddleUIFormEventArgs : Event<RequestCloseMiddleUIFormEventArgs> {};

struct OpenHeroInfoMainUIFormSuccessEventArgs : Event<OpenHeroInfoMainUIFormSuccessEventArgs> {
    int UIFormSerialID{};
};

struct CloseHeroInfoMainUIFormSuccessEventArgs : Event<CloseHeroInfoMainUIFormSuccessEventArgs> {
    int UIFormID{};
};

struct CloseWaitUIFormEventArgs : Event<CloseWaitUIFormEventArgs> {};
struct CloseWaitUIFormSuccessEventArgs : Event<CloseWaitUIFormSuccessEventArgs> {};

struct UIFormVisibleChangedEventArgs : Event<UIFormVisibleChangedEventArgs> {
    UGuiForm* TargetUIForm{};
    bool Visible{};
};

// Tips, the message log and log lines.

/// The text is already localized.
struct RequestShowTipEventArgs : Event<RequestShowTipEventArgs> {
    std::string TipContent{};
};

struct ShowTipSuccessEventArgs : Event<ShowTipSuccessEventArgs> {};

/// Adds a line to the message log, in the colour of its type.
struct RequestCreateSystemMessageEventArgs : Event<RequestCreateSystemMessageEventArgs> {
    SystemMessageType MessageType{};
    std::string MessageContent{};
};

/// Adds a line that is already coloured.
struct RequestAddSystemMessageEventArgs : Event<RequestAddSystemMessageEventArgs> {
    std::string Message{};
};

struct AddSystemMessageSuccessEventArgs : Event<AddSystemMessageSuccessEventArgs> {
    std::string Message{};
};

struct RemoveSystemMessageSuccessEventArgs : Event<RemoveSystemMessageSuccessEventArgs> {
    int MessageIndex{};
};

struct ShowMessageBarEventArgs : Event<ShowMessageBarEventArgs> {
    const MessageContent* Message{};
};

enum class LogType { Error, Assert, Warning, Info, Exception };

/// Lets a callback on any thread log on the main thread: fire it queued.
struct RequestPrintLogEventArgs : Event<RequestPrintLogEventArgs> {
    LogType PrintType{};
    std::vector<std::string> Log{};
};

// Presentation.

/// Older names over the same fighter rise faster to make room.
struct ShowBuffStatusSuccessEventArgs : Event<ShowBuffStatusSuccessEventArgs> {
    BuffStatusItem* Sender{};
    BattleObjectBaseEntity* Owner{};
};

/// Older numbers over the same victim rise faster to make room.
struct ShowDamageTextSuccessEventArgs : Event<ShowDamageTextSuccessEventArgs> {
    ItemBase* Sender{};
    BattleObjectBaseEntity* Victim{};
};

struct SpriteAnimationEventArgs : Event<SpriteAnimationEventArgs> {
    const SpriteAnimationData* Data{};
};

struct RequestFeedMagicBeastSatietyPotionEventArgs : Event<RequestFeedMagicBeastSatietyPotionEventArgs> {
    std::int64_t MagicBeastResID{};
};

}  // namespace orv
