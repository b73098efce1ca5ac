"""The four enemy tables: battle values, rewards, and the two positional lists of drop weights."""

from typing import NamedTuple

from . import curves, equipment, ids
from .cells import hand_edited_ids

# Factors on a plain enemy; "Wait" is on its pause between attacks.
BUILDS = {
    "plain": {},
    "tough": {"Hp": 1.35, "Defend": 1.3, "DodgeRatio": 0.7, "Wait": 1.3},
    "brute": {"Hp": 1.1, "Attack": 1.25, "HitRatio": 0.8, "Wait": 1.3},
    "swift": {"Hp": 0.75, "Attack": 0.85, "DodgeRatio": 1.6, "Wait": 0.65},
    "deadly": {"Hp": 0.8, "Attack": 1.1, "Defend": 0.7, "CriticalRatio": 2.5},
    "boss": {"Hp": 5, "HpRecover": 2, "Attack": 1.35, "Defend": 1.2, "HitRatio": 1.2, "CriticalRatio": 1.5},
}

# Per map: the builds of its five enemies, and the materials that they leave.
ROSTER = (
    ("plain plain brute swift deadly", (ids.WOOD, ids.HERB, ids.HONEY, ids.COPPER)),
    ("swift plain deadly brute tough", (ids.SILK, ids.HERB, ids.COPPER, ids.IRON)),
    ("plain brute deadly swift tough", (ids.HERB, ids.HIDE, ids.FANG, ids.IRON)),
    ("deadly brute plain tough swift", (ids.FEATHER, ids.SILK, ids.SILVER, ids.GOLD_ORE)),
    ("plain swift tough swift deadly", (ids.WOOD, ids.FANG, ids.FEATHER, ids.SILVER)),
    ("swift tough plain deadly brute", (ids.HIDE, ids.PEARL, ids.FANG, ids.MITHRIL)),
    ("plain swift deadly tough brute", (ids.SCALE, ids.GOLD_ORE, ids.MITHRIL)),
    ("tough plain brute deadly swift", (ids.STAR_DUST, ids.SCALE, ids.STAR_ORE)),
    ("plain brute swift deadly tough", (ids.STAR_DUST, ids.HONEY, ids.PEARL, ids.STAR_ORE)),
)


class Enemy(NamedTuple):
    id: int
    map_number: int
    build: str

    @property
    def is_boss(self):
        return self.build == "boss"

    @property
    def depth(self):
        """How rich its drops are: 0 on the first map, 1 on the last one of the dungeon."""
        return (self.map_number + (2 if self.is_boss else 0)) / (curves.GROUND_MAP - 1)

    def key_columns(self):
        return {"Id": self.id, "Remark": f"map {self.map_number} {self.build}"}


def all_enemies():
    for map_number, (builds, _) in enumerate(ROSTER):
        for position, build in enumerate(builds.split()):
            yield Enemy(ids.enemy(map_number, position), map_number, build)
    for map_number in curves.MAPS:
        yield Enemy(ids.boss(map_number), map_number, "boss")


def plain_values(attribute, map_number, factor):
    """`factor` times a plain enemy's attribute on that map, for every rebirth and difficulty."""
    plain = factor * curves.PLAIN_ENEMY[attribute]
    return curves.by_stage(lambda r, d: plain * curves.scaling(attribute, curves.enemy_strength(r, d, map_number)))


def column_name(attribute):
    return {"HpRecover": "RecoverHp", "MpRecover": "RecoverMp"}.get(attribute, attribute)


def battle_properties():
    for enemy in all_enemies():
        factors = BUILDS[enemy.build]
        row = {**enemy.key_columns(), "Level": enemy.map_number + 1}
        for attribute in curves.PLAIN_ENEMY:
            groups = plain_values(attribute, enemy.map_number, factors.get(attribute, 1))
            row[column_name(attribute)] = [[equipment.rounded(attribute, v) for v in group] for group in groups]
        wait = curves.ENEMY_ATTACK_WAIT * factors.get("Wait", 1)
        row["AttackBaseWaitTime"] = curves.by_stage(lambda r, d: wait)
        yield row


def base_properties():
    for enemy in all_enemies():
        gold = curves.KILL_GOLD * curves.map_gold(enemy.map_number) * (curves.BOSS_GOLD if enemy.is_boss else 1)
        if enemy.is_boss:
            drop_counts = [(60, 2), (30, 3), (10, 4)]
        elif enemy.map_number == curves.GROUND_MAP:
            drop_counts = [(60, 1), (40, 2)]
        else:
            drop_counts = [(58, 0), (36, 1), (6, 2)]
        yield {
            **enemy.key_columns(),
            "IsBoss": enemy.is_boss,
            "KillRewardGold": [(95, round(0.7 * gold), round(1.1 * gold)), (5, round(2 * gold), round(4 * gold))],
            "ResDropInfoSet": drop_counts,
            "GemDropInfoSet": drop_counts,
            "AttackSound": "",
            "SoundTimePoint": 0,
            "SoundVolume": 1,
            "AttackAnimationSet": "Attack_0",
        }


def spread(row_ids, total, depth):
    """Shares `total` among rows that are ordered from poor to rich: the deeper, the richer."""
    peak = 0.7 * depth * (len(row_ids) - 1)
    shares = [0.25 ** abs(position - peak) for position in range(len(row_ids))]
    return {row_id: total * share / sum(shares) for row_id, share in zip(row_ids, shares)}


def weight_row(enemy, row_ids, weights):
    unknown = weights.keys() - set(row_ids)
    if unknown:
        raise ValueError(f"enemy {enemy.id} drops rows that no table has: {sorted(unknown)}")
    return {**enemy.key_columns(), **{f"Weight{row_id}": round(weights.get(row_id, 0), 2) for row_id in row_ids}}


def gem_drops():
    strength_gems = hand_edited_ids("StrengthGem")
    gems = [row["Id"] for row in equipment.inlay_gems()] + strength_gems
    for enemy in all_enemies():
        weights = spread(strength_gems, 65, enemy.depth)
        for kind in ids.GEM_KINDS:
            weights |= spread([ids.inlay_gem(kind, level) for level in curves.GEM_LEVELS], 7, enemy.depth)
        yield weight_row(enemy, gems, weights)


def resource_drops():
    resources = hand_edited_ids("GeneralRes")
    for enemy in all_enemies():
        materials = ROSTER[enemy.map_number][1]
        rare = 3 if enemy.is_boss else 1
        weights = {
            ids.MAGIC_LIGHT: 24,
            ids.GO_HOME_SCROLL: 1,
            ids.PICK: 1,
            **dict.fromkeys(materials, 40 / len(materials)),
            **dict.fromkeys(ids.FRUITS, 2),
            **dict.fromkeys((ids.HAMMER, ids.TREASURE_MAP, ids.WASH_SCROLL, ids.BEAD), 1.5 * rare),
            **dict.fromkeys(ids.SKILL_BOOKS, 0.8 * rare),
            **spread(ids.GROWTH_TREATS, 3, enemy.depth),
        }
        if enemy.id == ids.boss(curves.GROUND_MAP - 1):
            weights[ids.DUNGEON_KEY] = 25
        yield weight_row(enemy, resources, weights)
