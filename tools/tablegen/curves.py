"""The named curves that set the pace of the game. docs/tables.md explains how they work together.

"Strength" is one factor on a fighter's numbers: 1 is a plain enemy of the first map, or a plain first suit.
"""

from .ids import RATINGS

DIFFICULTIES = range(5)
REBIRTHS = range(6)
MAPS = range(9)
GROUND_MAP = 8
SUITS = range(1, 10)
GEM_LEVELS = range(1, 6)

# Enemies

PLAIN_ENEMY = {"Hp": 300, "HpRecover": 1, "Mp": 20, "MpRecover": 1, "Attack": 30, "Defend": 15, "Damage": 1,
               "HitRatio": 4, "DodgeRatio": 0.7, "CriticalRatio": 0.08}
ENEMY_ATTACK_WAIT = 1.6
DIFFICULTY_STRENGTH = (1, 3.6, 12.5, 37, 75)
MAP_GROWTH = 1.45
GROUND_MAP_RANK = 5  # it is entered without the scrolls and perks of a run
KILL_GROWTH = 0.0015  # share of a plain enemy's numbers that every kill of the run adds
REBIRTH_STRENGTH = (1, 2.6, 5.5, 11, 20, 37)  # of the top difficulty of each life
REBIRTH_RELIEF = 0.5  # a new life starts at this share of the last life's top difficulty

# The hero

PLAIN_SUIT = {"Hp": 400, "HpRecover": 4, "Mp": 60, "MpRecover": 2, "Attack": 40, "Defend": 30,
              "HitRatio": 2, "DodgeRatio": 0.5, "CriticalRatio": 0.1}
SUIT_GROWTH = 1.7
QUALITY_BONUS = (0, 0.15, 0.3, 0.5, 0.75, 1.05, 1.4)
STRENGTHEN_GROWTH = 1.06
STAR_LEVEL_GROWTH = 2  # five stars, which one rebirth allows
RANDOM_ATTRIBUTE_SHARE = (0.05, 0.12)  # of the whole suit's value
GEM_POINTS = (2, 5, 14, 40, 120)
POTION_ALLOWANCE = 1500  # hit points a map, at strength 1
PARTNER_DIFFICULTY_EXPONENT = 0.8

# Gold

KILL_GOLD = 200
MAP_GOLD_GROWTH = 1.2
BOSS_GOLD = 6
DIFFICULTY_GOLD = (1, 3, 9, 27, 70)
OFFLINE_GOLD_PER_SECOND = 2
PART_BOX_PRICE = 400
PART_BOX_PRICE_STEP = 0.75
PART_BOX_PRICE_CAP = 150
SUIT_SELL_GROWTH = 1.55
SUIT_COST_GROWTH = 1.8
SHOP_UPGRADE_GOLD = 8000
SHOP_UPGRADE_GROWTH = 2.1


def scaling(attribute, strength):
    """Ratings meet as ratios and mana pays fixed skill costs, so both grow slower than the rest."""
    if attribute in RATINGS:
        return strength**0.5
    if attribute in ("Mp", "MpRecover"):
        return strength**0.35
    return strength


def stage_strength(rebirth, difficulty):
    if rebirth == 0:
        return DIFFICULTY_STRENGTH[difficulty]
    start, top = REBIRTH_RELIEF * REBIRTH_STRENGTH[rebirth - 1], REBIRTH_STRENGTH[rebirth]
    return DIFFICULTY_STRENGTH[-1] * start * (top / start) ** (difficulty / DIFFICULTIES[-1])


def enemy_strength(rebirth, difficulty, map_number):
    rank = GROUND_MAP_RANK if map_number == GROUND_MAP else map_number
    return stage_strength(rebirth, difficulty) * MAP_GROWTH**rank


def suit_strength(suit):
    return SUIT_GROWTH ** (suit - 1)


def suit_difficulty(suit):
    """Every difficulty opens two suits."""
    return min((suit - 1) // 2, DIFFICULTIES[-1])


def star_strength(star_level, star_count):
    return 1 if star_level == 0 else STAR_LEVEL_GROWTH ** (star_level - 1 + star_count / 5)


def map_gold(map_number):
    return MAP_GOLD_GROWTH**map_number


def price(gold):
    """Rounds to two significant digits."""
    return int(float(f"{gold:.2g}"))


def by_difficulty(value):
    return [value(difficulty) for difficulty in DIFFICULTIES]


def by_stage(value):
    """One group per rebirth, with one value per difficulty."""
    return [[value(rebirth, difficulty) for difficulty in DIFFICULTIES] for rebirth in REBIRTHS]
