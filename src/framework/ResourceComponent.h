#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <vector>

#include "framework/Service.h"

namespace orv {

/// Where resources come from: loose files, the installed package, or the package and downloaded updates.
BOOST_DEFINE_ENUM_CLASS(ResourceMode, Editor, Package, Updatable);

/// Loads assets. A load never answers inside the call, always in the next update of the modules, in the order asked.
/// Wrap callbacks with Guarded when their owner may end first.
///
/// The mode is "Resources": {"Mode": ...} of the configuration; by default Package, and Editor with --editor.
class ResourceComponent : public Service<ResourceComponent> {
public:
    using FailureCallback = std::function<void(const std::string& errorMessage)>;

    ResourceComponent();

    ResourceMode Mode() const { return m_mode; }
    // Kept though only the tests call it: the variant that the start chose, read back.
    /// Such as "zh-cn"; empty in editor mode.
    const std::string& CurrentVariant() const { return m_variant; }
    void SetCurrentVariant(std::string variant) { m_variant = std::move(variant); }

    void LoadAsset(std::string assetName, std::function<void(std::string bytes)> onSuccess, FailureCallback onFailure);
    /// For an asset that is more than bytes: runs `load`, and then `onSuccess` or, if it threw, `onFailure`.
    void Load(std::function<void()> load, std::function<void()> onSuccess, FailureCallback onFailure);

private:
    struct Task {
        std::function<void()> load, onSuccess;
        FailureCallback onFailure;

        void Run() const;
    };

    void UpdateModule(float, float) override;

    ResourceMode m_mode;
    std::string m_variant;
    std::vector<Task> m_tasks;
};

}  // namespace orv
