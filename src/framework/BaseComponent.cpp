/*
 * Turns the stage's notifications into calls in a fixed order. In a frame the start callbacks run
 * first, then the queued events, the modules and the end callbacks. OnStart gathers the modules
 * that UpdateModules and ShutDown later walk, and Application calls ShutDown before it drops the
 * session.
 */
#include "framework/BaseComponent.h"

#include <ranges>

#include "engine/Node.h"
#include "framework/Application.h"
#include "framework/ResourceComponent.h"

namespace orv {

bool BaseComponent::IsEditor() const { return Application::Instance().Options().Editor; }

bool BaseComponent::EditorResourceMode() const { return ResourceComponent::Instance().Mode() == ResourceMode::Editor; }

void BaseComponent::Restart() { Application::Instance().Restart(); }

void BaseComponent::Quit() { Application::Instance().Quit(); }

void BaseComponent::OnStart() {
    // The list is filled only here: a module added to the node later gets no update or shutdown
    // from this class.
    for (const auto& behaviour : GetNode().Behaviours()) {
        if (auto* module = dynamic_cast<Module*>(behaviour.get())) m_modules.push_back(module);
    }
}

void BaseComponent::OnFixedStep() {
    ++FixedUpdateFrameCounter;
    const float scaled = Time::FixedDeltaTime;
    // Takes the speed out again: 0.02 scaled seconds at speed 2 are 0.01 unscaled. Speed 0 cannot
    // be divided by, so both values are then the same.
    const float unscaled = Time::Speed() > 0 ? scaled / Time::Speed() : scaled;
    FixedUpdateStartEventSet.Walk(scaled, unscaled);
    FixedUpdateAnimationEventSet.Walk(scaled, unscaled);
    FixedUpdateEndEventSet.Walk(scaled, unscaled);
}

void BaseComponent::OnFrame() {
    UpdateStartEventSet.Walk(Time::DeltaTime(), Time::UnscaledDeltaTime());
    UpdateModules();
    UpdateEndEventSet.Walk(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void BaseComponent::OnLateFrame() { LateUpdateEventSet.Walk(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void BaseComponent::OnApplicationFocus(bool focused) { ApplicationFocusEventSet.Walk(focused); }

void BaseComponent::OnApplicationPause(bool paused) {
    IsPause = paused;
    ApplicationPauseEventSet.Walk(paused);
    // No frame may follow for a long time, so deliver what the handlers queued.
    UpdateModules();
}

void BaseComponent::OnApplicationQuit() {
    ApplicationQuitStartEventSet.Walk();
    StopAllRoutines();
    ApplicationQuitEndEventSet.Walk();
}

void BaseComponent::UpdateModules() {
    // Events go first, so modules see what the handlers changed in the same frame.
    EventBus::Instance().Drain();
    for (Module* module : m_modules) Guard([&] { module->UpdateModule(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void BaseComponent::ShutDown() {
    DestroyStartEventSet.Walk();
    // Goes backwards, so a module shuts down before those listed ahead of it.
    for (Module* module : m_modules | std::views::reverse) Guard([&] { module->ShutDownModule(); });
    DestroyEndEventSet.Walk();
}

}  // namespace orv
