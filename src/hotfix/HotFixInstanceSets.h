#pragma once

#include <map>
#include <string>

#include "framework/Component.h"
#include "hotfix/ScriptRef.h"

namespace orv {

/// The one instance of each script type that its entities, forms and controls share.
class HotFixInstanceSets : public Component<HotFixInstanceSets> {
public:
    /// Creates the instance at the first call. Throws when the type is not loaded.
    const ScriptRef& GetOrCreate(const std::string& fullTypeName);

    std::map<std::string, ScriptRef> HotFixInstaceDict;
};

}  // namespace orv
