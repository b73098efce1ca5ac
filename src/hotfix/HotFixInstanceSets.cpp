#include "hotfix/HotFixInstanceSets.h"

#include "common/MyGameEntry.h"
#include "engine/Binder.h"
#include "engine/Containers.h"
#include "hotfix/HotFixComponent.h"
#include "hotfix/ScriptDomain.h"

namespace orv {

REGISTER_BEHAVIOUR(HotFixInstanceSets);

const ScriptRef& HotFixInstanceSets::GetOrCreate(const std::string& fullTypeName) {
    if (const ScriptRef* instance = orv::Find(HotFixInstaceDict, fullTypeName)) return *instance;
    return HotFixInstaceDict[fullTypeName] = MyGameEntry::MyHotFix->Domain().Instantiate(fullTypeName);
}

}  // namespace orv
