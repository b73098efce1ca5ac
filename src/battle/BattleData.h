#pragma once

#include <boost/describe/enum.hpp>

namespace orv {

class BattleObjectBaseEntity;
/// There is one kind of thing that fights.
using IBattleObject = BattleObjectBaseEntity;

/// Only an Idle fighter can be attacked.
enum class BattlePropertyType { Null, Idle, DodgeAttack, DisAttack };
/// KillAttack is the hit of a skill.
enum class AttackPropertyType { Null, GenericAttack, KillAttack };
enum class ApplyDamageType { Null, General, Reflect };

enum class ObjectBuffType { Null = 0, Bleed = 2, Ice = 4, Fire = 8, Poison = 16, Electric = 32, Freeze = 64 };
BOOST_DESCRIBE_ENUM(ObjectBuffType, Null, Bleed, Ice, Fire, Poison, Electric, Freeze)

/// One attack. Its victims travel beside it, in RequestAttackBattleObjectEventArgs.
struct BattleData {
    IBattleObject* Attacker{};
    int BattleSerialID{};
    int Attack{};
    /// Flat damage, which defence does not lessen.
    int Damage{};
    float HitRate{};
    float CriticalRate{};
    /// Whether this serial id lands on each victim at most once.
    bool OnceOrMultipleAttack = true;
    AttackPropertyType AttackProperty = AttackPropertyType::GenericAttack;
};

}  // namespace orv
