#pragma once

#include <boost/describe/class.hpp>

namespace orv {

/// A set of attribute bonuses.
struct BuffData {
    int ID{};
    int HpValueBuff{};
    int HpRecoverBuff{};
    int MpValueBuff{};
    int MpRecoverBuff{};
    int AttackValueBuff{};
    int DefendValueBuff{};
    float HitRatioBuff{};
    float DodgeRatioBuff{};
    float CriticalRatioBuff{};
};
BOOST_DESCRIBE_STRUCT(BuffData, (),
                      (ID, HpValueBuff, HpRecoverBuff, MpValueBuff, MpRecoverBuff, AttackValueBuff, DefendValueBuff,
                       HitRatioBuff, DodgeRatioBuff, CriticalRatioBuff))

/// A bonus that the hero keeps for a time. A new one replaces another of the same BuffTypeID.
struct TimeBuffInfo {
    int BuffTypeID{};
    BuffData Buff;
    /// Seconds left.
    double Time{};
};
BOOST_DESCRIBE_STRUCT(TimeBuffInfo, (), (BuffTypeID, Buff, Time))

}  // namespace orv
