"""The partner kinds."""

from typing import NamedTuple

from . import curves

# A talent counts as its share of the star's cap, so the full values below rise at least as fast as the caps:
# otherwise a new star would weaken the partner.
TALENT_CAPS = (20, 35, 50, 65, 80, 100)
FULL_ATTACK = (36, 70, 115, 175, 260, 400)
FIRST_PARTNER = 20001
MESSAGES_EACH = 4


class Kind(NamedTuple):
    name: str
    power: float  # factor on its damage per second and on its prices
    wait: float  # seconds between attacks without any speed talent
    buffs: dict


KINDS = (
    Kind("ginger cat", 1, 2.4, {"PartnerGoldBuff": 1.1}),
    Kind("black cat", 1, 2.4, {"CriticalRatioBuff": 0.2}),
    Kind("white cat", 1, 2.4, {"HpRecoverBuff": 0.2}),
    Kind("calico", 1, 2.4, {"HpBuff": 0.08}),
    Kind("grey tabby", 1, 2.4, {"DodgeRatioBuff": 0.15}),
    Kind("siamese", 1, 2.4, {"MpBuff": 0.15, "MpRecoverBuff": 0.2}),
    Kind("baby dragon", 1.3, 3, {"AttackBuff": 0.08}),
    Kind("boxing kid", 1.2, 1.8, {"AttackBuff": 0.05, "HitRatioBuff": 0.15}),
    Kind("rat", 1.1, 2, {"PartnerGoldBuff": 1.25}),
    Kind("slime", 1.1, 2.6, {"HpBuff": 0.1, "DefendBuff": 0.08}),
    Kind("space man", 1.4, 2.4, {"HitRatioBuff": 0.2, "MpRecoverBuff": 0.25}),
    Kind("rabbit", 1.5, 2.8, {"AttackBuff": 0.1, "CriticalRatioBuff": 0.25}),
    Kind("death snail", 1.6, 4, {"DefendBuff": 0.15, "HpRecoverBuff": 0.25}),
    Kind("fox", 1.7, 2.4, {"PartnerGoldBuff": 1.2, "AttackBuff": 0.12, "DodgeRatioBuff": 0.15}),
)


def star_columns(name, value):
    return {f"{name}{star}": value(star) for star in range(len(TALENT_CAPS))}


def partner(row_id, kind):
    blow = kind.power * (kind.wait / 2.4) ** 0.5
    return {
        "Id": row_id,
        "Remark": kind.name,
        "IsOpen": True,
        "IsDeblock": row_id == FIRST_PARTNER,
        "BuffSet": kind.buffs,
        "BaseAttack": [round(blow * attack) for attack in FULL_ATTACK],
        "BaseAttackSpeed": [0.01 * cap for cap in TALENT_CAPS],
        "BaseHit": [0.4 * cap for cap in TALENT_CAPS],
        "BaseCritical": [0.015 * cap for cap in TALENT_CAPS],
        "BaseGrowth": [0.05 * cap for cap in TALENT_CAPS],
        "MinAttackCDTime": 0.4 * kind.wait,
        "MaxAttackCDTime": kind.wait,
        "OriginTalentRandomMinValue": 8,
        "OriginTalentRandomMaxValue": 13,
        "OriginTalentToplimitMinValue": 14,
        "OriginTalentToplimitMaxValue": 19,
        **star_columns("StarLevelTalentMaxValue", lambda star: TALENT_CAPS[star]),
        **star_columns("AdvanceConsume", lambda star: curves.price(kind.power * 1000 * 3**star)),
        **star_columns("UpgradeStarLevelConsume", lambda star: curves.price(kind.power * 15_000 * 4**star)),
        "MaxSatiety": 100,
        "ConsumeSatietyCDTime": 30,
        "MessageRandomMinCDTime": 25,
        "MessageRandomMaxCDTime": 60,
        "MessageLanguageKey": f"Partner_{row_id}_Message_",
        "MessageRandomMinIndex": 0,
        "MessageRandomMaxIndex": MESSAGES_EACH,
        "UpgradeNeedKillEnemyCount": 5,
        "UpgradeNeedKillEnemyRatio": 1.06,
        "MaxLevel": [20 + 8 * rebirth for rebirth in curves.REBIRTHS],
        "UpgradeAdvanceAttackRatio": 1.06,
    }


def partners():
    for row_id, kind in enumerate(KINDS, FIRST_PARTNER):
        yield partner(row_id, kind)
