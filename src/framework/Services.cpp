/*
 * Puts the framework's components on the entry node in one fixed order, which for the modules
 * among them is also the order of update.
 */
#include "framework/Services.h"

#include "framework/BaseComponent.h"
#include "framework/ConfigComponent.h"
#include "framework/DataNodeComponent.h"
#include "framework/DataTableComponent.h"
#include "framework/DebuggerComponent.h"
#include "framework/EntityComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/ObjectPoolComponent.h"
#include "framework/Preferences.h"
#include "framework/ProcedureComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/SceneComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "framework/UIComponent.h"
#include "framework/WebRequestComponent.h"
#include "framework/update/ResourceUpdater.h"

namespace orv {

void AddFrameworkServices(Node& entry) {
    // Shutting down goes upwards: the procedures leave while all else stands, and the store is written last.
    entry.Add<BaseComponent>();
    entry.Add<SettingComponent>();
    // No module: it writes at each change and takes no part in shutting down.
    entry.Add<Preferences>();
    // Updated before the procedures, so a load that one asks for in its update runs in the next
    // frame.
    entry.Add<ResourceComponent>();
    entry.Add<WebRequestComponent>();
    entry.Add<ResourceUpdater>();
    entry.Add<ConfigComponent>();
    entry.Add<LocalizationComponent>();
    entry.Add<DataNodeComponent>();
    entry.Add<DataTableComponent>();
    // Shut down after the procedures, so a sound started while one leaves is stopped too.
    entry.Add<SoundComponent>();
    entry.Add<SceneComponent>();
    entry.Add<ObjectPoolComponent>();
    entry.Add<EntityComponent>();
    entry.Add<UIComponent>();
    entry.Add<DebuggerComponent>();
    // Updated last, so the first procedure is entered after the other modules' first update.
    entry.Add<ProcedureComponent>();
}

}  // namespace orv
