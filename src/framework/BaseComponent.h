#pragma once

#include <vector>

#include "engine/Time.h"
#include "framework/FrameCallbacks.h"
#include "framework/Service.h"

namespace orv {

/// Drives the framework's modules and the game's registered callbacks in one fixed order, and holds the frame rate,
/// the game speed, restart and quit.
///
///     MyGameEntry::Base->AddUpdateStartEvent(200, {this, &Hero::OnUpdateStart});
///
/// Adding under a taken id, or adding to a list twice, answers false and changes nothing.
class BaseComponent : public Component<BaseComponent> {
public:
    /// Takes the scaled and the unscaled seconds of the frame or the fixed step.
    using Timed = OwnedCallback<float, float>;
    using Switched = OwnedCallback<bool>;
    using Plain = OwnedCallback<>;

    /// The frames a second that a window aims at.
    int FrameRate = 60;
    /// The value of the last pause notification.
    bool IsPause = false;
    std::int64_t FixedUpdateFrameCounter = 0;

    float GameSpeed() const { return Time::Speed(); }
    void SetGameSpeed(float speed) { Time::SetSpeed(speed); }
    void ResetNormalGameSpeed() { SetGameSpeed(1); }

    /// Whether this is a developer's run. It is a switch of its own, apart from the resource mode.
    bool IsEditor() const;
    bool EditorResourceMode() const;

    /// Both take effect at the end of the frame, so the caller runs on.
    void Restart();
    void Quit();

    // Kept though nothing calls some (most removes, the pause list, one Has): each list offers the full set.
    bool AddUpdateStartEvent(int id, const Timed& call) { return UpdateStartEventSet.Add(id, call); }
    bool RemoveUpdateStartEvent(int id) { return UpdateStartEventSet.Remove(id); }
    bool AddUpdateEndEvent(int id, const Timed& call) { return UpdateEndEventSet.Add(id, call); }
    bool RemoveUpdateEndEvent(int id) { return UpdateEndEventSet.Remove(id); }
    bool AddLateUpdateEvent(int id, const Timed& call) { return LateUpdateEventSet.Add(id, call); }
    bool RemoveLateUpdateEvent(int id) { return LateUpdateEventSet.Remove(id); }
    bool AddFixedUpdateStartEvent(int id, const Timed& call) { return FixedUpdateStartEventSet.Add(id, call); }
    bool RemoveFixedUpdateStartEvent(int id) { return FixedUpdateStartEventSet.Remove(id); }

    bool AddFixedUpdateAnimationEvent(const Timed& call) { return FixedUpdateAnimationEventSet.Add(call); }
    bool RemoveFixedUpdateAnimationEvent(const Timed& call) { return FixedUpdateAnimationEventSet.Remove(call); }
    bool HasFixedUpdateAnimationEvent(const Timed& call) const { return FixedUpdateAnimationEventSet.Has(call); }
    bool AddFixedUpdateEndEvent(const Timed& call) { return FixedUpdateEndEventSet.Add(call); }
    bool RemoveFixedUpdateEndEvent(const Timed& call) { return FixedUpdateEndEventSet.Remove(call); }

    bool AddApplicationFocusEvent(int id, const Switched& call) { return ApplicationFocusEventSet.Add(id, call); }
    bool RemoveApplicationFocusEvent(int id) { return ApplicationFocusEventSet.Remove(id); }
    bool AddApplicationPauseEvent(int id, const Switched& call) { return ApplicationPauseEventSet.Add(id, call); }
    bool RemoveApplicationPauseEvent(int id) { return ApplicationPauseEventSet.Remove(id); }
    bool AddApplicationQuitStartEvent(int id, const Plain& call) { return ApplicationQuitStartEventSet.Add(id, call); }
    bool RemoveApplicationQuitStartEvent(int id) { return ApplicationQuitStartEventSet.Remove(id); }
    bool AddApplicationQuitEndEvent(int id, const Plain& call) { return ApplicationQuitEndEventSet.Add(id, call); }
    bool RemoveApplicationQuitEndEvent(int id) { return ApplicationQuitEndEventSet.Remove(id); }
    bool AddDestroyStartEvent(int id, const Plain& call) { return DestroyStartEventSet.Add(id, call); }
    bool RemoveDestroyStartEvent(int id) { return DestroyStartEventSet.Remove(id); }
    bool AddDestroyEndEvent(int id, const Plain& call) { return DestroyEndEventSet.Add(id, call); }
    bool RemoveDestroyEndEvent(int id) { return DestroyEndEventSet.Remove(id); }

private:
    friend class Application;

    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void UpdateModules();
    void ShutDown();

    KeyedCallbacks<float, float> UpdateStartEventSet, UpdateEndEventSet, LateUpdateEventSet, FixedUpdateStartEventSet;
    CallbackList<float, float> FixedUpdateAnimationEventSet, FixedUpdateEndEventSet;
    KeyedCallbacks<bool> ApplicationFocusEventSet, ApplicationPauseEventSet;
    KeyedCallbacks<> ApplicationQuitStartEventSet, ApplicationQuitEndEventSet, DestroyStartEventSet, DestroyEndEventSet;
    std::vector<Module*> m_modules;
};

}  // namespace orv
