#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "framework/Component.h"

namespace orv {

struct LoadSceneSuccessEventArgs : Event<LoadSceneSuccessEventArgs> {
    std::string SceneAssetName{};
};

struct LoadSceneFailureEventArgs : Event<LoadSceneFailureEventArgs> {
    std::string SceneAssetName{};
    std::string ErrorMessage{};
};

struct LoadSceneUpdateEventArgs : Event<LoadSceneUpdateEventArgs> {
    std::string SceneAssetName{};
    /// From 0 to 1.
    float Progress{};
};

/// Puts scene templates into the world and takes them out again.
class SceneComponent : public Component<SceneComponent> {
public:
    /// Answers later, with the records above. Success follows the start of the scene's behaviours, so that they have
    /// subscribed by then.
    void LoadScene(std::string assetName, UserData userData = {});
    /// Destroys the scene now, or cancels its load.
    void UnloadScene(const std::string& assetName);

    /// Those still loading too.
    std::vector<std::string> GetLoadedSceneAssetNames() const;
    // Kept though only the tests call it: a loaded scene's root by its name.
    /// The scene's root, or null.
    Node* FindScene(const std::string& assetName) const;

private:
    /// Its life lasts until the scene is unloaded.
    struct Scene : Object {
        Handle<Node> root;
    };

    std::map<std::string, Scene> m_scenes;
};

}  // namespace orv
