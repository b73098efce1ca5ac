/*
 * Loads scenes by asset name through the resource queue and reports with events. The map entry
 * exists from the request on and its life guards the callbacks, so removing it cancels a pending
 * load.
 */
#include "framework/SceneComponent.h"

#include "engine/Containers.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "framework/ResourceComponent.h"

namespace orv {

void SceneComponent::LoadScene(std::string assetName, UserData userData) {
    const auto [entry, isNew] = m_scenes.try_emplace(assetName);
    if (!isNew) return FireQueued(LoadSceneFailureEventArgs::Create(userData, assetName, "It is loaded already."));

    // Map entries keep their address while others come and go, so the callbacks may hold this
    // reference.
    Scene& scene = entry->second;
    const auto build = [=, &scene] { scene.root = &Instantiate(assetName, Stage::Current().World()); };
    const auto succeed = scene.Guarded([=] { Fire(LoadSceneSuccessEventArgs::Create(userData, assetName)); });
    const auto fail = [=, this](const std::string& error) {
        // Erased before the event, so a handler can ask for the same scene again.
        m_scenes.erase(assetName);
        Fire(LoadSceneFailureEventArgs::Create(userData, assetName, error));
    };
    const auto awaitStart = [=] {
        Fire(LoadSceneUpdateEventArgs::Create(userData, assetName, 1.f));
        // This request is made while the queue runs, so the empty load puts success off by one
        // more update. It cannot throw and needs no failure callback.
        ResourceComponent::Instance().Load([] {}, succeed, {});
    };
    ResourceComponent::Instance().Load(scene.Guarded(build), scene.Guarded(awaitStart), scene.Guarded(fail));
}

void SceneComponent::UnloadScene(const std::string& assetName) {
    const auto entry = m_scenes.extract(assetName);
    // The root is null while the scene is still loading.
    if (entry && entry.mapped().root) entry.mapped().root->Destroy();
}

std::vector<std::string> SceneComponent::GetLoadedSceneAssetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_scenes) names.push_back(entry.first);
    return names;
}

Node* SceneComponent::FindScene(const std::string& assetName) const {
    const Scene* scene = orv::Find(m_scenes, assetName);
    return scene ? scene->root.Get() : nullptr;
}

}  // namespace orv
