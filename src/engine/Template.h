#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace orv {

struct InstantiateOptions {
    /// A behaviour to add to the root, unless the template gives it one of that name already.
    std::string_view RootClass;
    /// False leaves the root hidden, so that no hook has run yet.
    bool Active = true;
};

/// Builds a template (docs/templates.md) under `parent`. The root is named after the file unless it names itself.
/// Throws, naming the file, the line and the fault, and then leaves nothing behind.
Node& Instantiate(std::string_view assetName, Node& parent, const InstantiateOptions& options = {});

namespace Templates {

/// Reads and expands a template without building it. Throws like Instantiate.
void Preload(std::string_view assetName);
/// Drops what has been read of templates, theme and atlases.
void Forget();

/// Who turns the `key` of a text into words. Without one, the key shows.
void SetLocalizer(std::function<std::string(std::string_view key)> localizer);
std::string Localize(std::string_view key);

}  // namespace Templates

/// A colour of the theme, by the name that templates write after "@".
Color ThemeColor(std::string_view name);

}  // namespace orv
