#pragma once

#include <string>
#include <string_view>

#include "data/Entity.h"

/// The game's way to the EntityComponent.
namespace orv::EntityExtension {

/// -1, -2, -3 and so on. No id is given twice, not even after a restart.
int GenerateSerialId();

/// Shows a hero, partner, enemy, NPC or random event from any record of data/EntityData.h. The type id decides the
/// group and the logic class, and the Entity table the template.
///
/// Answers false, with a warning, when there is nothing to show. A broken template is only found later, and
/// reported by ShowEntityFailureEventArgs.
bool ShowEntity(UserData entityData);

/// The registered name of the class that entities of that type get; empty for an id of no kind.
std::string GetLogicName(int typeId);
/// "Hero", "Partner", "NPC", "Enemy" or "RandomEvent"; empty for an id of no kind.
std::string_view GetGroupName(int typeId);

void HideEntity(const Entity& entity, const UserData& userData = {});
void AttachEntity(const Entity& entity, int ownerId, std::string_view parentTransformPath = {},
                  const UserData& userData = {});
/// Null unless it is shown.
Entity* GetGameEntity(int entityId);

}  // namespace orv::EntityExtension
