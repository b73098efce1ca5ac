"""The maps of a run, and what difficulty and rebirth change beside the enemies."""

from . import curves, enemies, ids
from .curves import by_difficulty

TOWN_MUSIC, ROAD_MUSIC, DEEP_MUSIC = 2, 5, 6
MUSIC = (TOWN_MUSIC, ROAD_MUSIC, ROAD_MUSIC, ROAD_MUSIC, DEEP_MUSIC, DEEP_MUSIC, DEEP_MUSIC, DEEP_MUSIC, ROAD_MUSIC)
ENEMY_WEIGHTS = (26, 24, 20, 17, 13)


def map_row(number):
    is_ground = number == curves.GROUND_MAP
    ends_dungeon = number == curves.GROUND_MAP - 1
    nodes = 24 if is_ground else 11 + number // 2
    return {
        "Id": number,
        "Remark": "",
        "MinNodeCount": by_difficulty(lambda d: nodes + d // 2),
        "MaxNodeCount": by_difficulty(lambda d: nodes + d // 2 + 2),
        "MinMysticalMapCount": by_difficulty(lambda d: number % 2),
        "MaxMysticalMapCount": by_difficulty(lambda d: 1),
        "MinEventCount": by_difficulty(lambda d: 1),
        "MaxEventCount": by_difficulty(lambda d: 2 if number < 3 else 3),
        "RandomOriginEmptyCount": by_difficulty(lambda d: 3),
        "MaxRandomMapCount": by_difficulty(lambda d: 3),
        "EnemyIDSet": [(ids.enemy(number, position), weight) for position, weight in enumerate(ENEMY_WEIGHTS)],
        "EnemyDropScrollProbability": by_difficulty(lambda d: 0.25),
        "MaxDropScrollCount": by_difficulty(lambda d: 5 if is_ground else 2),
        "EnemyDropSoulProbability": by_difficulty(lambda d: 0.35 + 0.1 * d),
        "MaxDropSoulCount": by_difficulty(lambda d: (3 + d) * (2 if is_ground else 1)),
        **{
            f"Enemy{enemies.column_name(attribute)}Strengthen":
            enemies.plain_values(attribute, number, curves.KILL_GROWTH)
            for attribute in curves.PLAIN_ENEMY
        },
        "EnemyAttackBaseWaitTimeStrengthen": curves.by_stage(lambda r, d: 0.0005),
        "DeblockNeedDifficultyLevel": curves.DIFFICULTIES[-1] if is_ground else 0,
        "DifficultyLevelOffLineRewardRatioSet": by_difficulty(
            lambda d: curves.DIFFICULTY_GOLD[d] * curves.map_gold(number) ** 0.5
        ),
        "MusicID": MUSIC[number],
        "AddDifficultyLevel": ends_dungeon,
        "DungeonOrGround": not is_ground,
        "BackOriginStronghold": ends_dungeon or is_ground,
        # A scroll that led to the ground map's own stronghold would make one key last for ever.
        "GoHomeScrollMapID": 0 if is_ground else number,
    }


def maps():
    return map(map_row, curves.MAPS)


def difficulty_levels():
    for difficulty in curves.DIFFICULTIES:
        strength = curves.DIFFICULTY_STRENGTH[difficulty] ** curves.PARTNER_DIFFICULTY_EXPONENT
        yield {
            "Id": difficulty,
            "Remark": "",
            "PartnerAttackRatio": strength,
            "PartnerAttackSpeedRatio": 1 + 0.05 * difficulty,
            "PartnerHitRatio": curves.scaling("HitRatio", strength),
            "PartnerCriticalRatio": curves.scaling("CriticalRatio", strength),
            "PartnerGrowthRatio": 1,
            "EnemyDropGoldRatio": curves.DIFFICULTY_GOLD[difficulty],
        }


def rebirths():
    for rebirth in curves.REBIRTHS:
        yield {
            "Id": rebirth,
            "Remark": "",
            **{f"SamsaraPropertiesRatio{attribute}": 1 for attribute in ids.ATTRIBUTES},
            "DamageRatio": 1,
            "OffLineRewardPower": 1 + 0.5 * rebirth,
        }
