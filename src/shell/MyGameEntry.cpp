/*
 * Brings the game up in a fixed order: framework services, then the procedures and the groups for
 * forms and sounds that rely on them, and last the launch template with the game's own components,
 * which can then count on those services.
 */
#include "common/MyGameEntry.h"

#include "engine/Stage.h"
#include "engine/Template.h"
#include "framework/Services.h"
#include "framework/SoundComponent.h"
#include "framework/UIComponent.h"
#include "shell/GameManagerComponent.h"
#include "shell/procedures/ProcedureBase.h"

namespace orv {

void MyGameEntry::Boot(Node& entry) {
    InitBuiltinComponents(entry);
    InitCustomComponents();
}

void MyGameEntry::InitBuiltinComponents(Node& entry) {
    AddFrameworkServices(entry);
    // Procedure can be dereferenced only after AddFrameworkServices has run.
    AddGameProcedures(*Procedure);

    // Two apart, which leaves a group room for nineteen forms below the next.
    UI->AddUIGroup("Main", 0);
    UI->AddUIGroup("Middle", 2);
    UI->AddUIGroup("Popup", 4);
    UI->AddUIGroup("Tip", 6);

    Sound->AddSoundGroup("Music", {.Voices = 2, .Streamed = true});
    Sound->AddSoundGroup("Sound", {.Voices = 12});
    Sound->AddSoundGroup("UISound", {.Voices = 8});
}

void MyGameEntry::InitCustomComponents() {
    Instantiate("Assets/GameMain/Scenes/Launch.xml", Stage::Current().Screen());
}

}  // namespace orv
