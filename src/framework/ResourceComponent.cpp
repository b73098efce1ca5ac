/*
 * Queues loads and runs them in the next module update, each ending in its success or failure
 * callback. The mode is settled once, at construction.
 */
#include "framework/ResourceComponent.h"

#include "engine/Assets.h"
#include "framework/ConfigFile.h"

namespace orv {
namespace {

struct ResourceSettings {
    std::string Mode;
};
BOOST_DESCRIBE_STRUCT(ResourceSettings, (), (Mode))

ResourceMode ConfiguredMode() {
    const ResourceSettings defaults{Application::Instance().Options().Editor ? "Editor" : "Package"};
    const auto mode = ParseEnum<ResourceMode>(ReadConfigSection("Resources", defaults).Mode);
    if (!mode) RefuseConfigSection("Resources", "Mode must be Editor, Package or Updatable.");
    return mode.value_or(ResourceMode::Package);
}

}  // namespace

ResourceComponent::ResourceComponent() : m_mode(ConfiguredMode()) {}

void ResourceComponent::LoadAsset(std::string assetName, std::function<void(std::string)> onSuccess,
                                  FailureCallback onFailure) {
    // The two lambdas are separate objects, so a shared buffer carries the bytes from one to the
    // other.
    const auto bytes = std::make_shared<std::string>();
    Load([=] { *bytes = Assets::Read(assetName); }, [=] { onSuccess(std::move(*bytes)); }, std::move(onFailure));
}

void ResourceComponent::Load(std::function<void()> load, std::function<void()> onSuccess, FailureCallback onFailure) {
    m_tasks.push_back({std::move(load), std::move(onSuccess), std::move(onFailure)});
}

void ResourceComponent::Task::Run() const {
    try {
        load();
    } catch (const std::exception& problem) {
        return onFailure(problem.what());
    }
    // Outside the try, so an exception from onSuccess is not reported as a failed load.
    onSuccess();
}

void ResourceComponent::UpdateModule(float, float) {
    // The queue is swapped out first: a load that a callback asks for joins the new queue and
    // waits for the next update, and the vector being walked never changes.
    for (const Task& task : std::exchange(m_tasks, {})) Guard([&] { task.Run(); });
}

}  // namespace orv
