/*
 * Shows, hides, attaches and finds entities through the EntityComponent, and picks group and logic
 * class from the type id. ShowEntity takes that id from the record, requires both a row in the
 * Entity table and a range in EntityKinds, and then passes on one request. GetLogicName and
 * GetGroupName search the same ranges, so their answers agree with what is shown.
 */
#include "data/EntityExtension.h"

#include <algorithm>
#include <utility>

#include "data/AssetRows.h"
#include "data/AssetUtility.h"
#include "engine/Log.h"
#include "framework/DataTableComponent.h"
#include "framework/EntityComponent.h"

namespace orv::EntityExtension {
namespace {

struct EntityKind {
    // Both ends are inclusive; a kind with a single id has the same number twice.
    int FirstTypeId, LastTypeId;
    std::string_view Group;
    std::string_view LogicName;  ///< {0} stands for the place in the range, counted from 1.
};

/// The first range that holds a type id counts.
constexpr EntityKind EntityKinds[] = {
    {10001, 10001, "Hero", "HeroSoldierEntity"},
    {10002, 10002, "Hero", "HeroMasterEntity"},
    {10003, 10003, "Hero", "HeroAssassinEntity"},

    {20001, 20006, "Partner", "CatPartnerEntity"},
    {20007, 20007, "Partner", "BabyDragonPartnerEntity"},
    {20008, 20008, "Partner", "BattleBodyPartnerEntity"},
    {20009, 20009, "Partner", "RatPartnerEntity"},
    {20010, 20010, "Partner", "SlimePartnerEntity"},
    {20011, 20011, "Partner", "SpaceManPartnerEntity"},
    {20012, 20012, "Partner", "TuTuPartnerEntity"},
    {20013, 20013, "Partner", "DeathSnailPartnerEntity"},
    {20014, 20014, "Partner", "FoxPartnerEntity"},
    {20000, 29999, "Partner", "PartnerBaseEntity"},

    {30001, 30001, "NPC", "StoreHouseNPCEntity"},
    {30002, 30002, "NPC", "SoulHealerNPCEntity"},
    {30003, 30003, "NPC", "GroceriesNPCEntity"},
    {30004, 30004, "NPC", "SmithyNPCEntity"},
    {30005, 30005, "NPC", "DealerNPCEntity"},

    {40025, 40025, "Enemy", "Monster_26Entity"},
    {45002, 45002, "Enemy", "Monster_36Entity"},
    {40000, 49999, "Enemy", "EnemyCommonEntity"},

    {50001, 50036, "RandomEvent", "RandomEvent_{0}_Entity"},
};

// Searches in written order, so narrow ranges must stand before the wide one that covers them:
// 20007 finds BabyDragonPartnerEntity, while 20015 falls through to PartnerBaseEntity.
const EntityKind* FindKind(int typeId) {
    const EntityKind* kind = std::ranges::find_if(EntityKinds, [typeId](const EntityKind& range) {
        return range.FirstTypeId <= typeId && typeId <= range.LastTypeId;
    });
    return kind == std::end(EntityKinds) ? nullptr : kind;
}

}  // namespace

int GenerateSerialId() {
    static int lastId = 0;
    return --lastId;
}

bool ShowEntity(UserData entityData) {
    const EntityData* data = entityData.As<EntityData>();
    if (!data) {
        Log::Warning("Data is invalid.");
        return false;
    }
    const DREntity* row = DataTableComponent::Instance().GetDataRow<DREntity>(data->TypeId);
    if (!row) {
        Log::Warning("Can not load entity id '{0}' from data table.", data->TypeId);
        return false;
    }
    const EntityKind* kind = FindKind(data->TypeId);
    if (!kind) {
        Log::Warning("Entity id '{0}' belongs to no kind of entity.", data->TypeId);
        return false;
    }

    // The group name is also the folder in the asset path. The record is moved in the last
    // initializer because data points to it: braces evaluate in order, so the id is read first.
    EntityComponent::Instance().ShowEntity({
        .Id = data->Id,
        .LogicName = GetLogicName(data->TypeId),
        .AssetName = AssetUtility::GetEntityAsset(Format("{0}/{1}", kind->Group, row->AssetName)),
        .GroupName = std::string(kind->Group),
        .UserData = std::move(entityData),
    });
    return true;
}

std::string GetLogicName(int typeId) {
    const EntityKind* kind = FindKind(typeId);
    // For 50003 the place is 50003 - 50001 + 1 = 3, which gives "RandomEvent_3_Entity".
    return kind ? Format(kind->LogicName, typeId - kind->FirstTypeId + 1) : "";
}

// The view refers to a string literal in EntityKinds, so it stays valid for the whole run.
std::string_view GetGroupName(int typeId) {
    const EntityKind* kind = FindKind(typeId);
    return kind ? kind->Group : std::string_view{};
}

void HideEntity(const Entity& entity, const UserData& userData) {
    EntityComponent::Instance().HideEntity(entity.Id(), userData);
}

void AttachEntity(const Entity& entity, int ownerId, std::string_view parentTransformPath, const UserData& userData) {
    EntityComponent::Instance().AttachEntity(entity.Id(), ownerId, parentTransformPath, userData);
}

// The cast also gives null when the logic found is not derived from Entity.
Entity* GetGameEntity(int entityId) { return dynamic_cast<Entity*>(EntityComponent::Instance().GetEntity(entityId)); }

}  // namespace orv::EntityExtension
