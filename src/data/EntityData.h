// What an entity is shown with. A record travels as UserData, which reads any of them as an EntityData too.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace orv {

struct EntityData {
    using Family = EntityData;

    EntityData() = default;
    EntityData(int id, int typeId, Vec2 position = {}) : Id(id), TypeId(typeId), Position(position) {}

    int Id{};      ///< From EntityExtension::GenerateSerialId.
    int TypeId{};  ///< The row of the Entity table.
    Vec2 Position;
    float Rotation{};  ///< In degrees.
};

struct HeroBaseEntityData : EntityData {
    using EntityData::EntityData;

    float MoveSpeed = 5;
};

struct PartnerBaseEntityData : EntityData {
    using EntityData::EntityData;

    std::int64_t ResID{};  ///< Which of the hero's partners this is.
};

// The type id tells the other kinds apart; their records add nothing.

using HeroSoldierEntityData = HeroBaseEntityData;
using HeroMasterEntityData = HeroBaseEntityData;
using HeroAssassinEntityData = HeroBaseEntityData;

using ObjectBaseEntityData = EntityData;
using BattleObjectBaseEntityData = EntityData;
using EnemyBaseEntityData = EntityData;
using EnemyCommonEntityData = EntityData;
using Monster_26EntityData = EntityData;
using Monster_36EntityData = EntityData;
using NPCBaseEntityData = EntityData;
using DealerNPCEntityData = EntityData;
using GroceriesNPCEntityData = EntityData;
using SmithyNPCEntityData = EntityData;
using SoulHealerNPCEntityData = EntityData;
using StoreHouseNPCEntityData = EntityData;
using RandomEventBaseEntityData = EntityData;
using RandomEventEntityData = EntityData;

}  // namespace orv
